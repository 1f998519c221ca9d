"""What the references say of a verb once put together, and where our conjugation differs.

Policy (data/README.md states it for reviewers):
- a reference that gives a verb no form but its infinitive does not know it;
- a cell on which the two references agree is taken as it is; where one gives a subset of the
  other's variants (payer: paye, or paie and paye), the common forms are taken;
- where they disagree, Grammalecte is taken: it is the one that knows which forms defective
  and impersonal verbs lack and which participles stay invariable; where both give forms
  and the forms differ, data/lexique-decisions.tsv names the reference to follow for that
  verb (champ "reference"), with the reason.
"""

from . import cellules as C

# Cells every comparison looks at: the second present participle is only a variant of
# the first, and the agreeing participle forms depend on the agreement kind (attributes).
CELLULES_COMPAREES = tuple(i for i in range(C.NB_CELLULES) if i != C.PARTICIPE_PRESENT_2)
CELLULES_FORMES = tuple(i for i in CELLULES_COMPAREES if i not in C.PARTICIPES_ACCORDES)


def connait(formes):
    return formes is not None and any(formes[i] for i in range(1, C.NB_CELLULES))


class Reference:
    """The forms a verb should have: cells, the cells where the references give different
    forms, and whether both references know the verb."""

    def __init__(self, cellules, conflits, deux):
        self.cellules = cellules
        self.conflits = conflits
        self.deux = deux


def reunir(infinitif, grammalecte, verbiste, suivre=None):
    """Puts the two references' cells together (either may be None); `suivre` names the
    reference to follow where they disagree ("grammalecte", the default, or "verbiste")."""
    g = grammalecte if connait(grammalecte) else None
    v = verbiste if connait(verbiste) else None
    if g is None or v is None:
        seule = g or v or tuple([frozenset([infinitif])] + [frozenset()] * (C.NB_CELLULES - 1))
        return Reference(seule, (), False)
    prioritaire = v if suivre == "verbiste" else g
    cellules, conflits = [], []
    for i in range(C.NB_CELLULES):
        a, b = g[i], v[i]
        if a == b:
            cellules.append(a)
        elif a and b and (a <= b or b <= a):
            cellules.append(a & b)
        else:
            cellules.append(prioritaire[i])
            if a and b and i in CELLULES_FORMES:
                conflits.append(i)
    return Reference(tuple(cellules), tuple(conflits), True)


def union(conjugaisons):
    """The forms the verb's conjugations (one or two) write, cell by cell."""
    return tuple(frozenset().union(*(c.cellules[i] for c in conjugaisons)) for i in range(C.NB_CELLULES))


def ecarts(attendues, obtenues, cellules=CELLULES_COMPAREES):
    """The cells where our forms differ: a cell matches when both are empty, or when every
    reference form is one our conjugations write (a verb with two conjugations may give
    one reference form with each)."""
    return [i for i in cellules if bool(attendues[i]) != bool(obtenues[i]) or not attendues[i] <= obtenues[i]]


def ecarts_de_formes(attendues, obtenues):
    """The differences of forms only, leaving out which cells exist (the persons and tense
    sets say that): what the choice of a model looks at."""
    return [i for i in CELLULES_FORMES if attendues[i] and not (obtenues[i] and attendues[i] <= obtenues[i])]


def decrire(attendues, obtenues, indices):
    """A readable account of differing cells: "TpIndPre vous: confisez (références: confites)"."""
    def texte(formes):
        return "/".join(sorted(formes)) or "∅"
    return "; ".join("%s: %s (références: %s)" % (C.nom(i), texte(obtenues[i]), texte(attendues[i])) for i in indices)


def compatibles(a, b):
    """Two references agree on a cell: the same forms, or one gives a subset of the other's."""
    return a == b or (bool(a) and bool(b) and (a <= b or b <= a))


def concordent(grammalecte, verbiste):
    """Both references know the verb and agree on its forms (the agreeing participle forms
    aside: Grammalecte gives one form where the participle never agrees, Verbiste four)."""
    return (connait(grammalecte) and connait(verbiste)
            and all(compatibles(grammalecte[i], verbiste[i]) for i in CELLULES_FORMES))


def cellules_comparables(grammalecte, verbiste):
    """The cells compared: all forms, and the agreeing participle forms where the references
    agree on them or only one knows the verb."""
    if not (connait(grammalecte) and connait(verbiste)):
        return CELLULES_COMPAREES
    return CELLULES_FORMES + tuple(i for i in C.PARTICIPES_ACCORDES if compatibles(grammalecte[i], verbiste[i]))


# The decisions that account for a difference: a form we write differently needs an accepted
# difference; a form we leave out or add comes from the persons, tenses or agreement decided.
JUSTIFICATIONS_FORME = ("ecart",)
JUSTIFICATIONS_PRESENCE = ("ecart", "personnes", "temps_simples", "temps_composes", "ajout")
JUSTIFICATIONS_ACCORD = ("ecart", "accord", "temps_composes")


def justification(decision, attendues, obtenues, indices):
    """The decision fields that account for every differing cell, or None."""
    champs = set()
    for i in indices:
        if attendues[i] and obtenues[i]:
            possibles = JUSTIFICATIONS_FORME
        elif i in C.PARTICIPES_ACCORDES:
            possibles = JUSTIFICATIONS_ACCORD
        else:
            possibles = JUSTIFICATIONS_PRESENCE
        trouves = [c for c in possibles if c in decision]
        if not trouves:
            return None
        champs.add(trouves[0])
    return ",".join(sorted(champs))
