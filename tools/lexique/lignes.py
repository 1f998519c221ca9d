"""Lines of data/lexique.tsv as the import writes them (tools/SourceLexique.cpp reads them)."""

import unicodedata

COLONNES = ("infinitif", "modele", "auxiliaire", "personnes", "temps_simples", "temps_composes", "accord",
            "attributs", "frequence", "constructions")
# The order the lexicon file writes attribute tokens in.
ATTRIBUTS = ("td", "ti", "in", "ep", "pi", "de", "im", "ha", "sr")


def ligne(entree):
    valeurs = dict(entree)
    valeurs["attributs"] = ",".join(a for a in ATTRIBUTS if a in entree["attributs"]) or "-"
    return "\t".join(str(valeurs[c]) for c in COLONNES)


def lire(texte):
    entree = dict(zip(COLONNES, texte.split("\t")))
    entree["attributs"] = set(entree["attributs"].split(",")) - {"-"}
    return entree


def sans_marque(infinitif):
    return infinitif[:-5] if infinitif.endswith((" (se)", " (s')")) else infinitif


def cle_de_tri(infinitif):
    """Alphabetical order without accents first, so that a reviewer finds a verb at once."""
    base = "".join(c for c in unicodedata.normalize("NFD", infinitif) if not unicodedata.combining(c))
    return (base.lower(), infinitif)
