"""The bounds of the program's tables, which the lexicon writer (tools/ConstructeurLexique.cpp)
fills: verbs with the same columns share a parameter row, verbs with the same constructions
share an entry. When the constructions would need more rows or entries than the tables
hold, the verbs that come last in rank lose theirs."""

NB_LIGNES = 2219
LIGNES_FIXES = 3  # the infinitive-only verb, the impersonal verb, the defective pronominal verb
ENTREES_LIBRES = 1830 - 5  # entries 4..1828; 1, 2, 3, 1829 and 1830 are fixed
ENTREES_FIXES = {
    "0;",
    "0;1;5;12;20;42;49;59;82;92;106;128;142;144;156;183;185;188;197;209;217;500;502;567;569;573;",
    "0;1;5;20;88;",
    "573;",
}
AUCUNE = "-"


def cle(entree, constructions):
    """What makes two verbs share a parameter row."""
    return (entree["auxiliaire"], entree["personnes"], entree["temps_simples"], entree["temps_composes"],
            entree["accord"], frozenset(entree["attributs"]), entree["frequence"], constructions)


def limiter(entrees, rang):
    """Keeps the constructions of the verbs in rank order while the rows and entries last (the
    rows of every verb without constructions are counted first, so a verb that loses its
    constructions still has a row); returns the infinitives that lost them."""
    lignes = {cle(e, AUCUNE) for e in entrees}
    textes, perdus = set(), []
    for e in sorted(entrees, key=lambda e: rang(e["infinitif"])):
        texte = e["constructions"]
        if texte == AUCUNE:
            continue
        nouveau_texte = texte not in textes and texte not in ENTREES_FIXES
        nouvelle_ligne = cle(e, texte) not in lignes
        if len(textes) + nouveau_texte > ENTREES_LIBRES or len(lignes) + nouvelle_ligne > NB_LIGNES - LIGNES_FIXES:
            e["constructions"] = AUCUNE
            perdus.append(e["infinitif"])
            continue
        if nouveau_texte:
            textes.add(texte)
        lignes.add(cle(e, texte))
    return perdus
