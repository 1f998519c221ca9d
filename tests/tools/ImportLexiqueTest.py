"""The rules of the lexicon import that need no reference package: tense sets, agreement,
defectiveness, marks, decisions, and how the references' cells are put together."""

import os
import sys
import tempfile
import unittest
from types import SimpleNamespace

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

from tools.lexique import attributs as A  # noqa: E402
from tools.lexique import cellules as C  # noqa: E402
from tools.lexique import comparaison  # noqa: E402
from tools.lexique.decisions import Decisions, ErreurDecision, appliquer_attributs  # noqa: E402
from tools.lexique.references import traditionnelle  # noqa: E402


def bits(*temps):
    return sum(1 << A.TEMPS_SIMPLES.index(t) for t in temps)


def cellules(**formes):
    """Cells with the given forms (infinitif, participe, ...); the others empty."""
    rangs = {"infinitif": C.INFINITIF, "participe": C.PARTICIPE_PASSE, "feminin": C.PARTICIPE_PASSE + 1,
             "il": C.cellule("TpIndPre", 2), "je": C.cellule("TpIndPre", 0)}
    resultat = [frozenset()] * C.NB_CELLULES
    for nom, valeur in formes.items():
        resultat[rangs[nom]] = frozenset(valeur.split("/"))
    return tuple(resultat)


class EnsemblesDeTemps(unittest.TestCase):
    def test_ensemble_le_plus_proche(self):
        tous = bits(*A.TEMPS_SIMPLES)
        cas = [
            (tous, 0, 0, 0),
            (tous & ~bits("TpImpPre"), 7, 0, 0),  # impersonal verbs
            (bits("TpInfPre"), 1, 0, 0),
            (bits("TpInfPre", "TpParPre", "TpIndPre", "TpIndImp"), 6, 0, 0),  # gésir
            # clore: no set without the imperfect; claiming it costs less than leaving out three tenses
            (tous & ~bits("TpIndImp", "TpIndPsi", "TpSubImp"), 11, bits("TpIndImp"), 0),
        ]
        for presents, ensemble, en_trop, manquants in cas:
            self.assertEqual(A.ensemble_simple(presents), (ensemble, en_trop, manquants), hex(presents))

    def test_ensemble_compose(self):
        avec = cellules(infinitif="aimer", participe="aimé")
        self.assertEqual(A.ensemble_compose(avec, A.TOUTES, 0, False), A.TOUS_COMPOSES)
        self.assertEqual(A.ensemble_compose(avec, A.TOUTES, 0, True), A.SANS_IMPERATIF_PASSE)
        self.assertEqual(A.ensemble_compose(avec, A.TOUTES, 7, False), A.SANS_IMPERATIF_PASSE)
        self.assertEqual(A.ensemble_compose(avec, 0b100, 0, False), A.SANS_IMPERATIF_PASSE)  # il only
        self.assertEqual(A.ensemble_compose(avec, 0, 1, False), A.INFINITIF_ET_PARTICIPE)  # férir
        self.assertEqual(A.ensemble_compose(cellules(infinitif="gésir"), A.TOUTES, 6, False), A.AUCUN_COMPOSE)

    def test_defectif(self):
        cas = [
            ((A.TOUTES, 0, 0, False, False), False),
            ((A.TOUTES, 11, 0, False, False), True),  # clore
            ((0b100, 7, 3, True, False), False),  # neiger
            ((0b100, 3, 1, True, False), True),  # apparoir
            ((0b111100, 0, 3, False, True), False),  # s'entraider
            ((A.TOUTES, 0, A.INFINITIF_ET_PARTICIPE, False, False), True),
        ]
        for arguments, attendu in cas:
            self.assertEqual(A.defectif(*arguments), attendu, arguments)


class Accord(unittest.TestCase):
    def test_accord(self):
        cas = [
            (cellules(participe="nui"), False, "avoir", False, "apInvarComp"),
            (cellules(participe="dû", feminin="due"), True, "avoir", False, "apVarCompIrr"),
            (cellules(participe="absous", feminin="absoute"), True, "avoir", False, "apVarCompIrr"),
            (cellules(participe="aimé", feminin="aimée"), True, "avoir", False, "apVarComp"),
            (cellules(participe="allé", feminin="allée"), False, "etre", False, "apVarComp"),
            (cellules(participe="sailli", feminin="saillie"), False, "avoir", False, "apInvarPar"),
            (cellules(infinitif="gésir"), False, "avoir", False, "apInvarPar"),
        ]
        for formes, transitif, aux, pronominal, attendu in cas:
            self.assertEqual(A.accord(formes, transitif, aux, pronominal), attendu, formes[C.PARTICIPE_PASSE])

    def test_marque_pronominale(self):
        self.assertEqual(A.marque_pronominale("absenter", False), "absenter (s')")
        self.assertEqual(A.marque_pronominale("souvenir", False), "souvenir (se)")
        self.assertEqual(A.marque_pronominale("habituer", False), "habituer (s')")
        self.assertEqual(A.marque_pronominale("hâter", True), "hâter (se)")

    def test_drapeaux_de_grammalecte(self):
        self.assertTrue(A.essentiellement_pronominal("1____p_e_"))
        self.assertTrue(A.essentiellement_pronominal("1____r_e_"))
        self.assertTrue(A.essentiellement_pronominal("1____q_e_"))  # pronominal without other use
        self.assertFalse(A.essentiellement_pronominal("1_it_q_zz"))
        self.assertEqual(A.transitivite("1_itnq__a", None), {"in", "td", "ti"})
        self.assertEqual(A.transitivite(None, {"patrons_source": "tdir réfl"}), {"td"})
        self.assertEqual(A.transitivite(None, None), set())
        self.assertEqual(A.auxiliaire("1_it_q_ea", False), "avoir-etre")
        self.assertEqual(A.auxiliaire("3_i____e_", False), "etre")
        self.assertEqual(A.auxiliaire("1_it_q_zz", True), "etre")


class References(unittest.TestCase):
    def test_futur_traditionnel(self):
        self.assertEqual(traditionnelle("abrègerai", "abréger"), "abrégerai")
        self.assertEqual(traditionnelle("lèverai", "lever"), "lèverai")
        self.assertEqual(traditionnelle("céderai", "céder"), "céderai")

    def test_reunir(self):
        g = cellules(infinitif="payer", il="paye", je="paye")
        v = cellules(infinitif="payer", il="paie/paye", je="paie")
        ref = comparaison.reunir("payer", g, v)
        self.assertEqual(ref.cellules[C.cellule("TpIndPre", 2)], {"paye"})  # the common form
        self.assertEqual(ref.conflits, (C.cellule("TpIndPre", 0),))
        self.assertEqual(ref.cellules[C.cellule("TpIndPre", 0)], {"paye"})  # Grammalecte by default
        suivi = comparaison.reunir("payer", g, v, "verbiste")
        self.assertEqual(suivi.cellules[C.cellule("TpIndPre", 0)], {"paie"})
        seul = comparaison.reunir("payer", cellules(infinitif="payer"), v)
        self.assertFalse(seul.deux)  # a reference with the infinitive alone does not know the verb
        self.assertEqual(seul.cellules, v)

    def test_ecarts(self):
        attendues = cellules(infinitif="payer", il="paie/paye")
        une = cellules(infinitif="payer", il="paie")
        deux = comparaison.union([SimpleNamespace(cellules=une),
                                  SimpleNamespace(cellules=cellules(infinitif="payer", il="paye"))])
        self.assertEqual(comparaison.ecarts(attendues, une), [C.cellule("TpIndPre", 2)])
        self.assertEqual(comparaison.ecarts(attendues, deux), [])
        self.assertEqual(comparaison.ecarts(cellules(infinitif="x"), cellules(infinitif="x", je="x")),
                         [C.cellule("TpIndPre", 0)])


class LesDecisions(unittest.TestCase):
    def lire(self, texte):
        with tempfile.NamedTemporaryFile("w", suffix=".tsv", encoding="utf-8", delete=False) as f:
            f.write("infinitif\tchamp\tvaleur\traison\n" + texte)
        try:
            return Decisions(f.name)
        finally:
            os.unlink(f.name)

    def test_lecture(self):
        d = self.lire("# a comment\n\nfalloir\tattributs\tim\tonly impersonal\nmonter\tauxiliaire\tavoir-etre\tboth\n")
        self.assertEqual(d.de("falloir"), {"attributs": "im"})
        self.assertEqual(d.verbes("auxiliaire"), {"monter"})
        self.assertEqual(d.de("aimer"), {})

    def test_erreurs(self):
        for texte in ["aimer\tmodele\t255\t\n", "aimer\tcouleur\tbleu\tno such field\n",
                      "aimer\tmodele\t255\tone\naimer\tmodele\t250\ttwice\n", "aimer\tmodele\n"]:
            with self.assertRaises(ErreurDecision, msg=texte):
                self.lire(texte)

    def test_attributs(self):
        self.assertEqual(appliquer_attributs({"td", "in"}, "+pi,-in"), {"td", "pi"})
        self.assertEqual(appliquer_attributs({"td", "in"}, "ti"), {"ti"})
        self.assertEqual(appliquer_attributs({"td", "in"}, "-"), set())
        self.assertEqual(appliquer_attributs({"td", "in"}, ""), {"td", "in"})


if __name__ == "__main__":
    unittest.main()
