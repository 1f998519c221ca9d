"""The two reference conjugations, Grammalecte's and Verbiste's, read into the same cells.

Each verb gets a tuple of cells (see cellules.py); a cell is the frozenset of the forms the
reference gives (empty: the form does not exist). Only facts are read: the packages' data
files, through Grammalecte's own lookup functions and Verbiste's XML.
"""

import xml.etree.ElementTree as ET

from . import cellules as C

DOSSIER_VERBISTE = "/usr/share/verbiste-0.1/"


def apostrophe(texte):
    """Grammalecte writes the typographic apostrophe; the lexicon writes "'"."""
    return texte.replace("\u2019", "'")


def est_infinitif(texte):
    """Grammalecte also lists ci-gît and ci-gisent, which are forms of gésir."""
    return texte.endswith(("er", "ir", "ïr", "re")) and not texte.startswith("ci-")


class Grammalecte:
    """python3-grammalecte: forms and the verb flags (group, transitivity, pronominal use,
    impersonal use, auxiliary)."""

    TEMPS = {"TpIndPre": ":Ip", "TpIndImp": ":Iq", "TpIndPsi": ":Is", "TpIndFsi": ":If",
             "TpSubPre": ":Sp", "TpSubImp": ":Sq", "TpCndPre": ":K"}
    PERSONNES = (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")
    PARTICIPES = (":m:s", ":f:s", ":m:p", ":f:p")
    IMPERATIF = (":2s", ":1p", ":2p")

    def __init__(self):
        from grammalecte.fr import conj, conj_data
        self._conj = conj
        self._cles = {apostrophe(v): v for v in conj_data.dVerb if est_infinitif(apostrophe(v))}

    def infinitifs(self):
        return set(self._cles)

    def drapeaux(self, infinitif):
        """The nine-character flag string: group, copula, i, t, n/x, pronominal, impersonal,
        auxiliary être, auxiliary avoir ("zz": auxiliary not checked by Grammalecte)."""
        return self._conj.getVtyp(self._cles[infinitif])

    def formes(self, infinitif):
        cle = self._cles[infinitif]

        def forme(temps, qui):
            f = self._conj.getConj(cle, temps, qui)
            return frozenset([apostrophe(f)]) if f else frozenset()

        cellules = [frozenset()] * C.NB_CELLULES
        cellules[C.INFINITIF] = frozenset([infinitif])
        cellules[C.PARTICIPE_PRESENT] = forme(":P", ":P")
        for i, qui in enumerate(self.PARTICIPES):
            cellules[C.PARTICIPE_PASSE + i] = forme(":Q", qui)
        # Grammalecte leaves out the masculine plural that equals the singular (assis).
        masculin, feminin, pluriel = C.PARTICIPE_PASSE, C.PARTICIPE_PASSE + 1, C.PARTICIPE_PASSE + 2
        if cellules[feminin] and not cellules[pluriel] and min(cellules[masculin]).endswith(("s", "x")):
            cellules[pluriel] = cellules[masculin]
        for i, qui in enumerate(self.IMPERATIF):
            cellules[C.IMPERATIF[i]] = forme(":E", qui)
        for temps, code in self.TEMPS.items():
            for p, qui in enumerate(self.PERSONNES):
                cellules[C.cellule(temps, p)] = forme(code, qui)
        return tuple(cellules)


class Verbiste:
    """verbiste: one conjugation template a verb (forms as radical + endings, several
    endings where French has variants), and the verbs with an aspirated h."""

    TEMPS = {"TpIndPre": "indicative/present", "TpIndImp": "indicative/imperfect",
             "TpIndPsi": "indicative/simple-past", "TpIndFsi": "indicative/future",
             "TpSubPre": "subjunctive/present", "TpSubImp": "subjunctive/imperfect",
             "TpCndPre": "conditional/present"}
    # Verbiste orders the past participle m.s., m.p., f.s., f.p.
    PARTICIPES = (0, 2, 1, 3)

    def __init__(self, dossier=DOSSIER_VERBISTE):
        self.modeles = {}
        self.h_aspire = set()
        for v in ET.parse(dossier + "verbs-fr.xml").getroot().findall("v"):
            infinitif = v.find("i").text
            self.modeles[infinitif] = v.find("t").text
            if v.find("aspirate-h") is not None:
                self.h_aspire.add(infinitif)
        self._terminaisons = {}
        for t in ET.parse(dossier + "conjugation-fr.xml").getroot().findall("template"):
            self._terminaisons[t.get("name")] = t

    def infinitifs(self):
        return set(self.modeles)

    def formes(self, infinitif):
        modele = self.modeles[infinitif]
        gabarit = self._terminaisons[modele]
        radical = infinitif[: len(infinitif) - len(modele.split(":")[1])]

        def lignes(chemin):
            return [frozenset(radical + (i.text or "") for i in p.findall("i"))
                    for p in gabarit.find(chemin).findall("p")]

        cellules = [frozenset()] * C.NB_CELLULES
        cellules[C.INFINITIF] = frozenset([infinitif])
        cellules[C.PARTICIPE_PRESENT] = lignes("participle/present-participle")[0]
        participes = lignes("participle/past-participle")
        for i, rang in enumerate(self.PARTICIPES):
            cellules[C.PARTICIPE_PASSE + i] = participes[rang]
        for i, formes in enumerate(lignes("imperative/imperative-present")):
            cellules[C.IMPERATIF[i]] = formes
        for temps, chemin in self.TEMPS.items():
            for p, formes in enumerate(lignes(chemin)):
                if temps in ("TpIndFsi", "TpCndPre"):
                    formes = frozenset(traditionnelle(f, infinitif) for f in formes)
                cellules[C.cellule(temps, p)] = formes
        return tuple(cellules)


def traditionnelle(forme, infinitif):
    """Verbiste writes the futures of the é-verbs in the 1990 spelling (abrègerai): the
    traditional spelling keeps the infinitive's é (abrégerai)."""
    lettres = list(forme)
    for i, lettre in enumerate(infinitif[:-2]):
        if lettre == "é" and i < len(lettres) and lettres[i] == "è":
            lettres[i] = "é"
    return "".join(lettres)
