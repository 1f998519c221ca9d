"""Our engine, through tarnel-essai-lexique: lexicon lines in, bare forms out."""

import os
import subprocess
from collections import defaultdict

from . import cellules as C


class Conjugaison:
    """One conjugation of a lexicon line: its spelling class (the model for the second and
    third groups) and its cells, each the frozenset of the forms the engine writes."""

    def __init__(self, classe, formes):
        self.classe = classe
        cellules = [frozenset([f]) if f else frozenset() for f in formes]
        # The second present participle (seyant) is a variant of the first.
        cellules[C.PARTICIPE_PRESENT] |= cellules[C.PARTICIPE_PRESENT_2]
        cellules[C.PARTICIPE_PRESENT_2] = frozenset()
        self.cellules = tuple(cellules)


def conjuguer(programme, lignes):
    """Conjugates lexicon lines (without header); returns, for each line in order, the list
    of its conjugations (two for the verbs that have two)."""
    if not os.access(programme, os.X_OK):
        raise RuntimeError(programme + " manque : construisez la cible tarnel-essai-lexique")
    sortie = subprocess.run([programme], input="\n".join(lignes) + "\n", capture_output=True, text=True, check=True)
    par_ligne = defaultdict(list)
    rang = -1
    for texte in sortie.stdout.splitlines():
        champs = texte.split("\t")
        if champs[1] == "1":
            rang += 1
        par_ligne[rang].append(Conjugaison(int(champs[2]), champs[3:]))
    if len(par_ligne) != len(lignes):
        raise RuntimeError("tarnel-essai-lexique a rendu %d verbes pour %d lignes" % (len(par_ligne), len(lignes)))
    return [par_ligne[i] for i in range(len(lignes))]
