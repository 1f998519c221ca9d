#!/usr/bin/python3
"""Compares the conjugations of data/lexique.tsv with the references and prints the figure:
of the verbs both references know and agree on, how many our engine conjugates exactly as
they do (simple tenses, both participles); then every remaining difference, each marked
with the decision of data/lexique-decisions.tsv that accounts for it.

Usage (from the repository, after building): tools/comparer_lexique.py [--build DOSSIER]
Exits with status 1 when the figure is under 99.5 % or a difference has no decision.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from tools.lexique import comparaison, lignes, moteur  # noqa: E402
from tools.lexique.decisions import Decisions, ErreurDecision  # noqa: E402
from tools.lexique.sources import DOSSIER_LISTES, Sources  # noqa: E402

DEPOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SEUIL = 99.5


def main():
    parametres = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parametres.add_argument("--build", default=os.path.join(DEPOT, "build"))
    parametres.add_argument("--lexique", default=os.path.join(DEPOT, "data", "lexique.tsv"))
    parametres.add_argument("--decisions", default=os.path.join(DEPOT, "data", "lexique-decisions.tsv"))
    parametres.add_argument("--listes", default=DOSSIER_LISTES, help="the aspirated-h and jsRealB lists")
    options = parametres.parse_args()

    sources, decisions = Sources(os.path.join(options.listes, "")), Decisions(options.decisions)
    with open(options.lexique, encoding="utf-8") as f:
        textes = f.read().splitlines()[1:]
    conjugaisons = moteur.conjuguer(os.path.join(options.build, "tarnel-essai-lexique"), textes)

    concordants = exacts = 0
    sans_decision = 0
    for texte, conjugaisons_verbe in zip(textes, conjugaisons):
        infinitif = lignes.sans_marque(lignes.lire(texte)["infinitif"])
        g, v = sources.formes_grammalecte(infinitif), sources.formes_verbiste(infinitif)
        ref = comparaison.reunir(infinitif, g, v, decisions.de(infinitif).get("reference"))
        if not comparaison.connait(ref.cellules):
            continue
        obtenues = comparaison.union(conjugaisons_verbe)
        cellules = comparaison.cellules_comparables(g, v)
        ecarts = comparaison.ecarts(ref.cellules, obtenues, cellules)
        concordant = ref.deux and comparaison.concordent(g, v)
        concordants += concordant
        exacts += concordant and not ecarts
        if ecarts:
            justification = comparaison.justification(decisions.de(infinitif), ref.cellules, obtenues, ecarts)
            sans_decision += justification is None
            print("\t".join([infinitif, "concordant" if concordant else "-", justification or "SANS DÉCISION",
                             comparaison.decrire(ref.cellules, obtenues, ecarts)]))
    taux = 100.0 * exacts / concordants if concordants else 0.0
    print("%d verbes que les deux références connaissent et conjuguent de même ; %d conjugués exactement comme"
          " elles (%.2f %%) ; %d écarts sans décision" % (concordants, exacts, taux, sans_decision), file=sys.stderr)
    return 0 if taux >= SEUIL and not sans_decision else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (RuntimeError, ErreurDecision) as erreur:
        print(erreur, file=sys.stderr)
        sys.exit(2)
