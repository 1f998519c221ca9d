"""The rules of the lexicon import that need no reference package: tense sets, agreement,
defectiveness, marks, decisions, and how the references' cells are put together."""

import os
import sys
import tempfile
import unittest
from unittest import mock
from types import SimpleNamespace

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

from tools.lexique import attributs as A  # noqa: E402
from tools.lexique import cellules as C  # noqa: E402
from tools.lexique import comparaison  # noqa: E402
from tools.lexique import constructions as K  # noqa: E402
from tools.lexique import tables, usage  # noqa: E402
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

    def test_constructions(self):
        codes = {0, 106, 156}
        self.assertEqual(usage.ajuster(codes, "+qqc à qqn;-qqn"), {0, 106, 110})
        self.assertEqual(usage.ajuster(codes, "∅;à qqn;se de qqc"), {0, 12, 535})
        self.assertEqual(usage.ajuster(codes, "-"), set())
        self.assertEqual(usage.ajuster(codes, ""), codes)
        for valeur in ("+qqc à qqa qqn", "qqpart"):
            with self.assertRaises(ValueError, msg=valeur):
                usage.ajuster(codes, valeur)


class Constructions(unittest.TestCase):
    def test_cadres(self):
        cas = [
            ("∅", [(0, True)]),
            ("qqc à qqn", [(110, True)]),
            ("à qqn qqc", [(110, True)]),  # the object first, as the summary lists it
            ("que V ind. à qqn", [(16, True)]),  # the clause last
            ("de V inf. à qqn", [(14, True)]),
            ("qqn/qqc", [(106, False), (156, False)]),
            ("qqn par / avec qqc", [(166, True), (183, True)]),
            ("entre qqc et qqc", [(84, True)]),
            ("se …", [(500, True)]),
            ("se … de qqn/qqc", [(535, False), (549, False)]),
            ("s'en … à qqn", [(602, True)]),
            ("en … à qqn", [(75, True)]),
            # No pattern: a place, an attribute, an adverb, another clitic, "comme".
            ("qqc qqpart", []), ("qqn/qqc adj.", []), ("∅ + Advm", []), ("ne … qqn", []),
            ("à qqn comme qqc qqc", []), ("qqc ensemble", []),
        ]
        for cadre, attendu in cas:
            self.assertEqual(K.codes_du_cadre(cadre), attendu, cadre)

    def sources(self, lg=(), vn=()):
        return SimpleNamespace(lexique_grammaire={"v": list(lg)}, verbenet={"v": list(vn)},
                               eduscol={"v": {}}, dubois_buyse={})

    def test_temoins(self):
        # A "qqn/qqc" reading of LG is kept when VN gives it for certain; VN alone keeps nothing.
        s = self.sources(lg=["∅", "qqn/qqc à qqn", "qqn/qqc"], vn=["qqc à qqn", "à qqn"])
        self.assertEqual(usage.retenus(usage.temoins(s, "v", False)), {0, 110})
        # An essentially pronominal verb: "se" alone is its use without complement.
        s = self.sources(lg=["se …", "se … de qqc", "qqc"])
        self.assertEqual(usage.retenus(usage.temoins(s, "v", True)), {0, 535})
        self.assertEqual(usage.frequence(s, "v"), "enf")
        with self.assertRaises(ValueError):
            usage.constructions(s, "v", True, "+qqc")
        # A verb French uses both ways: the plain entry leaves its "se" frames to the
        # pronominal entry beside it (ruer, se ruer sur qqn).
        s = self.sources(lg=["∅", "se … sur qqn"])
        self.assertEqual(usage.constructions(s, "v", False, "", sans_se=True), "0;")
        self.assertEqual(usage.constructions(s, "v", True, ""), "596;")
        self.assertEqual(usage.constructions(s, "v", False, ""), "0;596;")

    @staticmethod
    def entree(infinitif, constructions):
        return {"infinitif": infinitif, "auxiliaire": "avoir", "personnes": "toutes", "temps_simples": 0,
                "temps_composes": 0, "accord": "apVarComp", "attributs": {"td"}, "frequence": "-",
                "constructions": constructions}

    def test_limites(self):
        # Entries run out: the verbs last in rank lose their constructions; a fixed entry costs none.
        entrees = [self.entree("v%04d" % i, "0;%d;" % (i + 1000)) for i in range(tables.ENTREES_LIBRES + 10)]
        entrees.append(self.entree("w", "0;"))
        perdus = tables.limiter(entrees, lambda i: i)
        self.assertEqual(perdus, ["v%04d" % i for i in range(tables.ENTREES_LIBRES, tables.ENTREES_LIBRES + 10)])
        self.assertTrue(all(e["constructions"] == "-" for e in entrees if e["infinitif"] in perdus))
        # Rows run out: the verbs without constructions keep theirs.
        entrees = [self.entree("v%d" % i, "0;%d;" % i) for i in range(10)]
        with mock.patch.object(tables, "NB_LIGNES", tables.LIGNES_FIXES + 5):
            self.assertEqual(tables.limiter(entrees, lambda i: i), ["v%d" % i for i in range(4, 10)])


if __name__ == "__main__":
    unittest.main()
