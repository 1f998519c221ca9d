#!/usr/bin/python3
"""Writes data/lexique.tsv from the reference conjugations, the lexicon sources and the decisions.

Usage (from the repository, after building): tools/importer_lexique.py [--build DOSSIER]
Prints on standard error what still needs a decision; writes nothing while anything does,
unless --ecrire-quand-meme is given.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from tools.lexique import lignes  # noqa: E402
from tools.lexique.decisions import Decisions, ErreurDecision  # noqa: E402
from tools.lexique.import_lexique import Import  # noqa: E402
from tools.lexique.sources import DOSSIER_LISTES, Sources  # noqa: E402

DEPOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    parametres = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parametres.add_argument("--build", default=os.path.join(DEPOT, "build"))
    parametres.add_argument("--decisions", default=os.path.join(DEPOT, "data", "lexique-decisions.tsv"))
    parametres.add_argument("--constructions", default=os.path.join(DEPOT, "data", "constructions-decisions.tsv"))
    parametres.add_argument("--sortie", default=os.path.join(DEPOT, "data", "lexique.tsv"))
    parametres.add_argument("--listes", default=DOSSIER_LISTES, help="the lists and construction frames")
    parametres.add_argument("--ecrire-quand-meme", action="store_true")
    options = parametres.parse_args()

    travail = Import(Sources(os.path.join(options.listes, "")), Decisions(options.decisions, options.constructions),
                     os.path.join(options.build, "tarnel-essai-lexique"))
    entrees = travail.executer()
    for probleme in travail.problemes:
        print(probleme, file=sys.stderr)
    print("%d verbes, %d points à décider" % (len(entrees), len(travail.problemes)), file=sys.stderr)
    print("%d verbes avec constructions ; %d les perdent faute de place dans les tables" % (
        sum(e["constructions"] != "-" for e in entrees), len(travail.sans_constructions)), file=sys.stderr)
    if travail.problemes and not options.ecrire_quand_meme:
        return 1
    entrees.sort(key=lambda e: lignes.cle_de_tri(e["infinitif"]))
    with open(options.sortie, "w", encoding="utf-8") as f:
        f.write("\t".join(lignes.COLONNES) + "\n")
        for entree in entrees:
            f.write(lignes.ligne(entree) + "\n")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (RuntimeError, ErreurDecision) as erreur:
        print(erreur, file=sys.stderr)
        sys.exit(2)
