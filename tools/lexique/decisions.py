"""data/lexique-decisions.tsv: what people decided where the references are silent, wrong or
at odds, one decision a line with its reason.

Columns: infinitif, champ, valeur, raison; lines starting with "#" are comments. The fields:
- exclu: the infinitive stays out of the lexicon (valeur "-");
- ajout: the infinitive enters although no reference lists it (its columns are decided too);
- pronominal: French uses the verb both plainly and as an essentially pronominal verb whose
  voice the plain entry cannot open (se ruer beside ruer): an entry with the pronominal mark
  is written beside the plain one (valeur "-"); decisions on that entry are written under
  its marked infinitive ("ruer (se)");
- reference: "grammalecte" or "verbiste", the reference followed where they disagree;
- modele, auxiliaire, personnes, temps_simples, temps_composes, accord: the column's value;
- attributs: "+td,-in" adds and removes attributes; a plain list replaces them;
- constructions: "+qqc à qqn;-qqn" adds and removes patterns, written as the verb summary
  shows them ("∅": without complement);
- ecart: a remaining difference between our conjugation and the references, accepted for
  the reason given (valeur: the cells concerned).
"""

import csv

CHAMPS_COLONNES = ("modele", "auxiliaire", "personnes", "temps_simples", "temps_composes", "accord", "attributs")
CHAMPS = ("exclu", "ajout", "pronominal", "reference", "ecart", "constructions") + CHAMPS_COLONNES
ENTETE = ["infinitif", "champ", "valeur", "raison"]


class ErreurDecision(Exception):
    pass


class Decisions:
    def __init__(self, *chemins):
        self._par_verbe = {}
        for chemin in chemins:
            self._lire(chemin)

    def _lire(self, chemin):
        with open(chemin, encoding="utf-8", newline="") as f:
            lignes = csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
            if next(lignes, None) != ENTETE:
                raise ErreurDecision("%s : en-tête attendu : %s" % (chemin, "\t".join(ENTETE)))
            for numero, champs in enumerate(lignes, start=2):
                if not champs or champs[0].startswith("#"):
                    continue  # blank lines and comments group the decisions for readers
                if len(champs) != len(ENTETE):
                    raise ErreurDecision("%s, ligne %d : %d colonnes attendues" % (chemin, numero, len(ENTETE)))
                infinitif, champ, valeur, raison = champs
                if champ not in CHAMPS:
                    raise ErreurDecision("%s, ligne %d : champ inconnu « %s »" % (chemin, numero, champ))
                if not raison.strip():
                    raise ErreurDecision("%s, ligne %d : une décision donne sa raison" % (chemin, numero))
                verbe = self._par_verbe.setdefault(infinitif, {})
                if champ in verbe:
                    raise ErreurDecision("%s, ligne %d : %s décidé deux fois pour %s"
                                         % (chemin, numero, champ, infinitif))
                verbe[champ] = valeur

    def de(self, infinitif):
        """The decisions on a verb, by field."""
        return self._par_verbe.get(infinitif, {})

    def verbes(self, champ):
        return {v for v, d in self._par_verbe.items() if champ in d}

    def tous(self):
        return self._par_verbe.items()


def appliquer_attributs(attributs, valeur):
    """"+pi,-ti" adjusts a set of attribute tokens; "td,in" (or "-" for none) replaces it; an
    empty value leaves it."""
    if not valeur:
        return set(attributs)
    jetons = [j for j in valeur.split(",") if j and j != "-"]
    if jetons and all(j[0] in "+-" for j in jetons):
        resultat = set(attributs)
        for j in jetons:
            (resultat.add if j[0] == "+" else resultat.discard)(j[1:])
        return resultat
    return set(jetons)
