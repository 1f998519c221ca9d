"""The attribute columns of a verb, from the references' forms and flags.

Grammalecte's nine-character flag string reads: group, copula ("e"), intransitive ("i"),
transitive direct ("t"), transitive indirect ("n", or "x" with another preposition),
pronominal use ("p" only pronominal, "r" only reciprocal, "q", "e" with en, "x" special),
impersonal ("m"), then the auxiliary: "e_" être, "_a" avoir, "ea" both, "zz" unchecked.
"""

from . import cellules as C

PERSONNES = ("je", "tu", "il", "nous", "vous", "ils")
TOUTES = 0x3F

TEMPS_SIMPLES = ("TpInfPre", "TpParPre", "TpImpPre", "TpIndPre", "TpIndImp", "TpIndPsi", "TpIndFsi", "TpSubPre",
                 "TpSubImp", "TpCndPre")
# The 17 simple tense sets (bit n = TEMPS_SIMPLES[n]) and the 4 compound ones the rows hold.
ENSEMBLES_SIMPLES = (0x3FF, 0x001, 0x003, 0x009, 0x09B, 0x019, 0x01B, 0x3FB, 0x2DB, 0x369, 0x3EB, 0x2DF, 0x251,
                     0x3F9, 0x25B, 0x3ED, 0x011)
TOUS_COMPOSES, AUCUN_COMPOSE, INFINITIF_ET_PARTICIPE, SANS_IMPERATIF_PASSE = 0, 1, 2, 3
IMPERATIF = 1 << TEMPS_SIMPLES.index("TpImpPre")
# Weather and other impersonal verbs lack the imperative; falloir lacks the present participle.
ENSEMBLES_IMPERSONNELS = (0, 7, 13)


def drapeau(drapeaux, rang, valeurs):
    return drapeaux is not None and drapeaux[rang] in valeurs


def essentiellement_pronominal(drapeaux):
    """Only pronominal ("p"), only reciprocal ("r"), or pronominal without any other use."""
    return drapeau(drapeaux, 5, "pr") or (drapeau(drapeaux, 5, "q") and drapeaux[2:5] == "___")


def reciproque(drapeaux):
    return drapeau(drapeaux, 5, "r")


def usage_pronominal(drapeaux):
    return drapeau(drapeaux, 5, "pqrex")


def transitivite(drapeaux, jsrealb):
    """td, ti, in from Grammalecte's flags, or else from jsRealB's patterns."""
    if drapeaux is not None:
        jetons = {"in": drapeau(drapeaux, 2, "i"), "td": drapeau(drapeaux, 3, "t"), "ti": drapeau(drapeaux, 4, "nx")}
    elif jsrealb is not None:
        patrons = jsrealb["patrons_source"].split()
        jetons = {"in": "intr" in patrons, "td": "tdir" in patrons, "ti": "tind" in patrons}
    else:
        return set()
    return {j for j, oui in jetons.items() if oui}


def auxiliaire(drapeaux, pronominal):
    if pronominal:
        return "etre"
    if drapeaux is None:
        return "avoir"
    return {"e_": "etre", "ea": "avoir-etre"}.get(drapeaux[7:9], "avoir")


def personnes_presentes(cellules):
    bits = 0
    for temps in C.TEMPS_PERSONNELS:
        for p in range(6):
            if cellules[C.cellule(temps, p)]:
                bits |= 1 << p
    for p, i in zip((1, 3, 4), C.IMPERATIF):
        if cellules[i]:
            bits |= 1 << p
    return bits


def temps_presents(cellules):
    bits = 0
    for n, temps in enumerate(TEMPS_SIMPLES):
        if any(cellules[i] for i in C.CELLULES_PAR_TEMPS[temps]):
            bits |= 1 << n
    return bits


def compter(bits):
    return bin(bits).count("1")


def ensemble_simple(presents):
    """The set closest to the tenses present, a tense claimed though absent (a form French
    lacks) weighing twice a tense left out. Returns (index, tenses claimed though absent,
    tenses present left out)."""
    def cout(i):
        s = ENSEMBLES_SIMPLES[i]
        en_trop, manquants = compter(s & ~presents), compter(presents & ~s)
        return (2 * en_trop + manquants, en_trop, i)
    meilleur = min(range(len(ENSEMBLES_SIMPLES)), key=cout)
    s = ENSEMBLES_SIMPLES[meilleur]
    return meilleur, s & ~presents, presents & ~s


def noms_temps(bits):
    return ",".join(t for n, t in enumerate(TEMPS_SIMPLES) if bits >> n & 1)


def ensemble_compose(cellules, personnes, simple, pronominal):
    if not cellules[C.PARTICIPE_PASSE]:
        return AUCUN_COMPOSE
    if personnes == 0:
        return INFINITIF_ET_PARTICIPE
    # The engine never writes a pronominal past imperative.
    if pronominal or not ENSEMBLES_SIMPLES[simple] & IMPERATIF or not personnes & 0x1A:
        return SANS_IMPERATIF_PASSE
    return TOUS_COMPOSES


def texte_personnes(bits):
    if bits == TOUTES:
        return "toutes"
    if bits == 0:
        return "aucune"
    return ",".join(p for n, p in enumerate(PERSONNES) if bits >> n & 1)


def bits_personnes(texte):
    if texte == "toutes":
        return TOUTES
    if texte == "aucune":
        return 0
    return sum(1 << PERSONNES.index(p) for p in texte.split(","))


def accord(cellules, transitif_direct, aux, pronominal):
    """One participle form: invariable (nui, plu, régné); dû, mû, crû, absous and dissous
    have their own feminine and plural; otherwise the participle agrees where it can (with
    être, in the pronominal voice, with a direct object placed before)."""
    participe = cellules[C.PARTICIPE_PASSE]
    if not participe:
        return "apInvarPar"
    if not any(cellules[i] for i in C.PARTICIPES_ACCORDES):
        return "apInvarComp"
    forme = min(participe)
    if forme.endswith("û") or forme == "absous" or forme.endswith("dissous"):
        return "apVarCompIrr"
    if transitif_direct or aux != "avoir" or pronominal:
        return "apVarComp"
    return "apInvarPar"


def defectif(personnes, simple, compose, impersonnel, reciproque_seul):
    """Lacks forms beyond what its nature implies: an impersonal verb has only il (or il and
    ils) and no imperative, a reciprocal verb no singular but il (on s'entraide)."""
    if compose in (AUCUN_COMPOSE, INFINITIF_ET_PARTICIPE):
        return True
    if impersonnel:
        return simple not in ENSEMBLES_IMPERSONNELS
    if reciproque_seul:
        return simple != 0
    return personnes != TOUTES or simple != 0


def marque_pronominale(infinitif, h_aspire):
    """The mark of an essentially pronominal verb: " (s')" before a vowel or a mute h."""
    elision = infinitif[0] in "aâäeéèêëiîïoôöuûü" or (infinitif[0] == "h" and not h_aspire)
    return infinitif + (" (s')" if elision else " (se)")
