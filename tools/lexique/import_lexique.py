"""The import itself: for each infinitive, the model that makes our engine conjugate it as the
references do, then its attribute columns, with the reviewed decisions applied last."""

from . import attributs as A
from . import cellules as C
from . import comparaison, modeles, moteur, tables, usage
from .decisions import appliquer_attributs
from .lignes import ligne, sans_marque


class Probleme:
    """Something a person must decide: the verb, what is wrong, the details."""

    def __init__(self, infinitif, nature, details):
        self.infinitif, self.nature, self.details = infinitif, nature, details

    def __str__(self):
        return "%s\t%s\t%s" % (self.infinitif, self.nature, self.details)


def ligne_essai(infinitif, modele, attributs="-"):
    """A lexicon line with every person and tense, to see all the forms a model gives."""
    return "\t".join([infinitif, str(modele), "avoir", "toutes", "0", "0", "apVarComp", attributs, "-", "-"])


def essais(infinitif, decision):
    """The (model, sans redoublement) pairs to try."""
    modeles_a_essayer = [int(decision["modele"])] if "modele" in decision else modeles.candidats(infinitif)
    paires = []
    for m in modeles_a_essayer:
        paires.append((m, False))
        if m >= 210 and infinitif.endswith(("eler", "eter")):
            paires.append((m, True))
    return paires


class Import:
    def __init__(self, sources, decisions, programme):
        self.sources, self.decisions, self.programme = sources, decisions, programme
        self.problemes = []
        self.sans_constructions = []  # the verbs that lost theirs to the bounds of the tables

    def infinitifs(self):
        return sorted((self.sources.infinitifs() | self.decisions.verbes("ajout")) - self.decisions.verbes("exclu"))

    def reference(self, infinitif):
        return comparaison.reunir(infinitif, self.sources.formes_grammalecte(infinitif),
                                  self.sources.formes_verbiste(infinitif),
                                  self.decisions.de(infinitif).get("reference"))

    def choisir_modeles(self, infinitifs, references):
        """For each infinitive: (stored model, sans redoublement, the chosen conjugations)."""
        lignes, qui = [], []
        for infinitif in infinitifs:
            for modele, sr in essais(infinitif, self.decisions.de(infinitif)):
                lignes.append(ligne_essai(infinitif, modele, "sr" if sr else "-"))
                qui.append((infinitif, modele, sr))
        resultats = {}
        for (infinitif, modele, sr), conjugaisons in zip(qui, moteur.conjuguer(self.programme, lignes)):
            ecarts = comparaison.ecarts_de_formes(references[infinitif].cellules, comparaison.union(conjugaisons))
            cle = (len(ecarts), -modeles.proximite(infinitif, modele), sr, modele)
            resultats.setdefault(infinitif, []).append((cle, modele, sr, conjugaisons, ecarts))
        choix = {}
        for infinitif in infinitifs:
            essayes = sorted(resultats.get(infinitif, []), key=lambda r: r[0])
            if not connu(references[infinitif]) and "modele" not in self.decisions.de(infinitif):
                # Nothing to compare with: the first group shows in the ending, the second in
                # Grammalecte's group; the third needs a decision.
                essayes = [r for r in essayes if r[1] >= 210 or (r[1] == 22 and self.deuxieme_groupe(infinitif))]
            if not essayes:
                self.problemes.append(Probleme(infinitif, "modele", "aucun modèle sans décision"))
                continue
            _, modele, sr, conjugaisons, ecarts = essayes[0]
            if ecarts and "ecart" not in self.decisions.de(infinitif):
                ref = references[infinitif].cellules
                self.problemes.append(Probleme(infinitif, "ecart", "modèle %d : %s" % (
                    modele, comparaison.decrire(ref, comparaison.union(conjugaisons), ecarts))))
            stocke = conjugaisons[0].classe if modele >= 210 else modele
            choix[infinitif] = (stocke, sr, conjugaisons)
        return choix

    def deuxieme_groupe(self, infinitif):
        drapeaux = self.sources.drapeaux(infinitif)
        return drapeaux is not None and drapeaux[0] == "2"

    def jumeau(self, infinitif):
        """The marked infinitive of the essentially pronominal entry beside a plain verb."""
        return A.marque_pronominale(infinitif, self.h_aspire(infinitif))

    def h_aspire(self, infinitif):
        return infinitif.startswith("h") and infinitif in self.sources.h_aspire

    def colonnes(self, infinitif, ref, modele, sr, conjugaisons, jumeau=False):
        """The columns of a verb; with jumeau, those of the essentially pronominal entry written
        beside the plain one (same forms, its own decisions)."""
        decision = self.decisions.de(self.jumeau(infinitif) if jumeau else infinitif)
        drapeaux = self.sources.drapeaux(infinitif)
        attributs = A.transitivite(drapeaux, self.sources.jsrealb.get(infinitif))
        if jumeau or A.essentiellement_pronominal(drapeaux):
            attributs = {"ep"}
        if A.drapeau(drapeaux, 6, "m"):
            attributs.add("im")
        if self.h_aspire(infinitif):
            attributs.add("ha")
        if sr:
            attributs.add("sr")
        if A.usage_pronominal(drapeaux) and "ti" in attributs and "td" not in attributs:
            attributs.add("pi")
        attributs = appliquer_attributs(attributs, decision.get("attributs", ""))
        pronominal = "ep" in attributs

        cellules = ref.cellules if connu(ref) else comparaison.union(conjugaisons)
        simple, en_trop, manquants = A.ensemble_simple(A.temps_presents(cellules))
        if (en_trop or manquants) and "temps_simples" not in decision:
            self.problemes.append(Probleme(infinitif, "temps_simples", "ensemble %d : en trop %s ; manquants %s" % (
                simple, A.noms_temps(en_trop) or "-", A.noms_temps(manquants) or "-")))
        # Each column as the references give it, unless a decision holds; the later columns
        # follow the decided earlier ones.
        personnes = A.bits_personnes(decision.get("personnes", A.texte_personnes(A.personnes_presentes(cellules))))
        simple = int(decision.get("temps_simples", simple))
        aux = decision.get("auxiliaire", A.auxiliaire(drapeaux, pronominal))
        compose = int(decision.get("temps_composes", A.ensemble_compose(cellules, personnes, simple, pronominal)))
        if compose == A.AUCUN_COMPOSE:
            accord = "apInvarPar"  # no participle to agree
        else:
            accord = A.accord(cellules, "td" in attributs, aux, pronominal or A.usage_pronominal(drapeaux))
        if A.defectif(personnes, simple, compose, "im" in attributs, A.reciproque(drapeaux)):
            attributs.add("de")
        return {
            **self.usage(infinitif, pronominal, decision, jumeau),
            "infinitif": A.marque_pronominale(infinitif, "ha" in attributs) if pronominal else infinitif,
            "modele": modele,
            "auxiliaire": aux,
            "personnes": A.texte_personnes(personnes),
            "temps_simples": simple,
            "temps_composes": compose,
            "accord": decision.get("accord", accord),
            # An explicit decision on "de" holds over the computed one.
            "attributs": appliquer_attributs(attributs, decision.get("attributs", "")),
        }

    def usage(self, infinitif, pronominal, decision, jumeau):
        """The columns of use: the teaching lists and the constructions. The lists name the
        plain verb, not the pronominal entry beside it, which also takes the "se" frames."""
        sans_se = not pronominal and "pronominal" in decision
        try:
            constructions = usage.constructions(self.sources, infinitif, pronominal, decision.get("constructions", ""),
                                                sans_se)
        except ValueError as erreur:
            self.problemes.append(Probleme(infinitif, "constructions", str(erreur)))
            constructions = tables.AUCUNE
        frequence = "-" if jumeau else usage.frequence(self.sources, infinitif)
        return {"frequence": frequence, "constructions": constructions}

    def executer(self):
        infinitifs = self.infinitifs()
        doubles = self.decisions.verbes("pronominal")
        presents = set(infinitifs) | self.decisions.verbes("exclu") | {self.jumeau(i) for i in doubles}
        for infinitif, _ in self.decisions.tous():
            if infinitif not in presents:
                self.problemes.append(
                    Probleme(infinitif, "decision", "ni les références ni un ajout ne donnent ce verbe"))
        references = {i: self.reference(i) for i in infinitifs}
        for infinitif, ref in references.items():
            if ref.conflits and "reference" not in self.decisions.de(infinitif):
                self.problemes.append(Probleme(infinitif, "reference", comparaison.decrire(
                    self.sources.formes_grammalecte(infinitif), self.sources.formes_verbiste(infinitif), ref.conflits)))
        choix = self.choisir_modeles(infinitifs, references)
        entrees = [self.colonnes(i, references[i], *choix[i], jumeau=j)
                   for i in infinitifs if i in choix for j in (False, True) if not j or i in doubles]
        self.sans_constructions = tables.limiter(entrees, lambda i: usage.rang(self.sources, sans_marque(i)))
        self.verifier(entrees)
        return entrees

    def verifier(self, entrees):
        """Every cell a verb claims must come out of the engine (the whole-lexicon test
        checks the same on the committed lexicon)."""
        for entree, conjugaisons in zip(entrees, moteur.conjuguer(self.programme, [ligne(e) for e in entrees])):
            vides = [C.nom(i) for i in cellules_revendiquees(entree) if not conjugaisons[0].cellules[i]]
            if vides:
                self.problemes.append(Probleme(sans_marque(entree["infinitif"]), "vide", ", ".join(vides)))


def connu(reference):
    """A reference gives the verb some form besides its infinitive."""
    return any(reference.cellules[i] for i in range(1, C.NB_CELLULES))


def cellules_revendiquees(entree):
    """The cells of the first conjugation a lexicon entry claims to have."""
    personnes = A.bits_personnes(entree["personnes"])
    simple = A.ENSEMBLES_SIMPLES[int(entree["temps_simples"])]
    cellules = []
    for n, temps in enumerate(A.TEMPS_SIMPLES):
        if not simple >> n & 1:
            continue
        for i in C.CELLULES_PAR_TEMPS[temps]:
            if i in C.IMPERATIF:
                p = (1, 3, 4)[C.IMPERATIF.index(i)]
            elif i >= C.PREMIERE_PERSONNELLE:
                p = (i - C.PREMIERE_PERSONNELLE) % 6
            else:
                p = None
            if p is None or personnes >> p & 1:
                cellules.append(i)
    if int(entree["temps_composes"]) != A.AUCUN_COMPOSE:
        cellules.append(C.PARTICIPE_PASSE)
    return cellules
