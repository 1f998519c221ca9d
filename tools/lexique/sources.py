"""The sources of the import: the two references and the public lists of
/work/shared/lexicon-sources (aspirated h, jsRealB's auxiliaries and patterns, the teaching
lists, the construction frames of Lexique-Grammaire and Verb∋Net)."""

import csv

from . import references

DOSSIER_LISTES = "/work/shared/lexicon-sources/"


def lire_tsv(chemin):
    with open(chemin, encoding="utf-8", newline="") as f:
        return {r["infinitif"]: r for r in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE)}


def lire_cadres(chemin):
    """Infinitive -> its frames, in the source's order (a verb has one row per frame)."""
    cadres = {}
    with open(chemin, encoding="utf-8", newline="") as f:
        for r in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE):
            cadres.setdefault(r["infinitif"], []).append(r["construction"])
    return cadres


class Sources:
    def __init__(self, dossier_listes=DOSSIER_LISTES):
        self.grammalecte = references.Grammalecte()
        self.verbiste = references.Verbiste()
        self.jsrealb = lire_tsv(dossier_listes + "jsrealb_verbes.tsv")
        self.h_aspire = set(lire_tsv(dossier_listes + "h_aspire_verbes.tsv")) | self.verbiste.h_aspire
        self.eduscol = lire_tsv(dossier_listes + "eduscol_frequence_lexicale_verbes.tsv")
        self.dubois_buyse = lire_tsv(dossier_listes + "dubois_buyse_verbes.tsv")
        self.quebec = lire_tsv(dossier_listes + "quebec_liste_orthographique_verbes.tsv")
        self.lexique_grammaire = lire_cadres(dossier_listes + "lexique_grammaire_constructions.tsv")
        self.verbenet = lire_cadres(dossier_listes + "verbenet_constructions.tsv")
        self._g = {i: self.grammalecte.formes(i) for i in self.grammalecte.infinitifs()}
        self._v = {i: self.verbiste.formes(i) for i in self.verbiste.infinitifs()}

    def infinitifs(self):
        return set(self._g) | set(self._v)

    def formes_grammalecte(self, infinitif):
        return self._g.get(infinitif)

    def formes_verbiste(self, infinitif):
        return self._v.get(infinitif)

    def drapeaux(self, infinitif):
        return self.grammalecte.drapeaux(infinitif) if infinitif in self._g else None
