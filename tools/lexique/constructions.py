"""The frames of Lexique-Grammaire and Verb∋Net mapped onto the construction patterns.

A frame is written in the sources' notation ("qqc à qqn", "se … de qqn/qqc", "qqn par / avec
qqc"). It maps onto a pattern when, once its alternatives are spelt out, its complements are
those of the pattern; a frame no pattern expresses (locatives, attributes, adverbs, "comme",
clitics other than se and en) maps onto nothing. "qqn/qqc" gives both readings, marked
uncertain: the source does not say which one the verb takes.
"""

import itertools
import re

from .motifs import PRONOMINALES, SIMPLES

SEUL = 0  # the verb used without complement
SEUL_TEXTE = "∅"
SE_SEUL = 500  # "se": the pronominal verb without complement

# A complement ends with its head: a noun phrase, a clause or a place.
TETE = re.compile(r"(?:qqn|qqc|qqa|qqpart|V inf\.|V ind\.|V subj\.|adj\.|adv\.)(?= |$)")
# How a pattern text or a frame begins: the clitic standing before the verb.
CLITIQUES = (("se … ", "se"), ("s'en … ", "s'en"), ("en … ", "en"))
CLITIQUES_MOTIFS = (("se", "se"), ("s'en", "s'en"), ("en ...", "en"))


def complements(texte):
    """"qqc à qqn pour V inf." -> ("qqc", "à qqn", "pour V inf."); None when words trail."""
    resultat, debut = [], 0
    for tete in TETE.finditer(texte):
        resultat.append(texte[debut:tete.end()].strip())
        debut = tete.end()
    return tuple(resultat) if not texte[debut:].strip() else None


def nature(complement):
    """The order the summary lists complements in: object, prepositional phrase, clause."""
    if complement in ("qqn", "qqc", "qqa"):
        return 0
    return 2 if "V " in complement else 1


def _motif(texte):
    for debut, clitique in CLITIQUES_MOTIFS:
        if texte == debut:
            return clitique, ()
        if texte.startswith(debut + " "):
            return clitique, complements(texte[len(debut) + 1:])
    return "", complements(texte)


def _index():
    index = {("", ()): [SEUL]}
    for code, texte in itertools.chain(SIMPLES.items(), PRONOMINALES.items()):
        clitique, suite = _motif(texte)
        index.setdefault((clitique, tuple(sorted(suite))), []).append(code)
    return index


INDEX = _index()
TEXTES = {SEUL: SEUL_TEXTE, **SIMPLES, **PRONOMINALES}
CODES = {texte: code for code, texte in TEXTES.items()}


def code(clitique, suite):
    """The pattern of a clitic and complements, or None. Where two patterns differ only by
    the order of the complements (qqc à qqn, à qqn qqc), the one in the summary's order."""
    codes = INDEX.get((clitique, tuple(sorted(suite))))
    if not codes:
        return None
    ordonnee = tuple(sorted(suite, key=nature))
    for c in codes:
        if _motif(TEXTES[c])[1] == ordonnee:
            return c
    return codes[0]


def _variantes(mots):
    """The frame's words with "a / b" alternatives and "qqn/qqc" spelt out: (words, uncertain)."""
    choix, i = [], 0
    while i < len(mots):
        options = [mots[i]]
        while i + 2 < len(mots) and mots[i + 1] == "/":
            options.append(mots[i + 2])
            i += 2
        choix.append([o.replace("_", " ") for o in options])
        i += 1
    choix = [["qqn", "qqc"] if c == ["qqn/qqc"] else c for c in choix]
    for mots_choisis in itertools.product(*choix):
        yield " ".join(mots_choisis), any(len(c) > 1 and "qqn" in c and "qqc" in c for c in choix)


def codes_du_cadre(cadre):
    """The patterns a source frame gives, as (code, certain) pairs."""
    cadre = cadre.strip()
    if cadre == SEUL_TEXTE:
        return [(SEUL, True)]
    clitique = ""
    for debut, nom in CLITIQUES:
        if cadre == debut.strip():
            return [(code(nom, ()), True)] if code(nom, ()) is not None else []
        if cadre.startswith(debut):
            clitique, cadre = nom, cadre[len(debut):]
            break
    if "…" in cadre or " + " in cadre:
        return []  # another clitic, or an adverb or adjective the verb requires
    resultat = {}
    for texte, incertain in _variantes(cadre.split(" ")):
        suite = complements(texte)
        c = code(clitique, suite) if suite is not None else None
        if c is not None:
            resultat[c] = resultat.get(c, False) or not incertain
    return sorted(resultat.items())


def texte_vers_code(texte):
    """A pattern as the decisions write it ("qqc à qqn", "se de qqc", "∅")."""
    return CODES.get(texte)


def entree(codes):
    """The entry text: the codes in increasing order, each followed by ";"."""
    return "".join("%d;" % c for c in sorted(codes))


def lisible(codes):
    return " | ".join(TEXTES[c] for c in sorted(codes))
