"""The cells compared with the references: their order, the one tarnel-essai-lexique prints."""

TEMPS_PERSONNELS = ("TpIndPre", "TpIndImp", "TpIndPsi", "TpIndFsi", "TpSubPre", "TpSubImp", "TpCndPre")
PERSONNES = ("je", "tu", "il", "nous", "vous", "ils")

INFINITIF = 0
PARTICIPE_PRESENT = 1
PARTICIPE_PRESENT_2 = 2  # seyant beside séant: only seoir's kin fill it
PARTICIPE_PASSE = 3  # masculine singular; 4, 5, 6: feminine singular, masculine plural, feminine plural
PARTICIPES_ACCORDES = (4, 5, 6)
IMPERATIF = (7, 8, 9)  # tu, nous, vous
PREMIERE_PERSONNELLE = 10
NB_CELLULES = PREMIERE_PERSONNELLE + 6 * len(TEMPS_PERSONNELS)


def cellule(temps, personne):
    """The index of a finite simple tense cell (temps among TEMPS_PERSONNELS, personne 0..5)."""
    return PREMIERE_PERSONNELLE + 6 * TEMPS_PERSONNELS.index(temps) + personne


def nom(index):
    """A readable name of a cell, for reports: "TpIndPre il", "participe passé"."""
    noms = {INFINITIF: "infinitif", PARTICIPE_PRESENT: "participe présent",
            PARTICIPE_PRESENT_2: "participe présent (2)", PARTICIPE_PASSE: "participe passé",
            4: "participe passé f.s.", 5: "participe passé m.p.", 6: "participe passé f.p.",
            7: "TpImpPre tu", 8: "TpImpPre nous", 9: "TpImpPre vous"}
    if index in noms:
        return noms[index]
    rang = index - PREMIERE_PERSONNELLE
    return TEMPS_PERSONNELS[rang // 6] + " " + PERSONNES[rang % 6]


# The cells whose presence decides the persons and tense sets, by simple tense.
CELLULES_PAR_TEMPS = {
    "TpInfPre": (INFINITIF,),
    "TpParPre": (PARTICIPE_PRESENT,),
    "TpImpPre": IMPERATIF,
    **{t: tuple(cellule(t, p) for p in range(6)) for t in TEMPS_PERSONNELS},
}
