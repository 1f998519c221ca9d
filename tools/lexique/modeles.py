"""The conjugation models an infinitive may follow, by its ending, with their exemplars."""

# Models the lexicon stores for the second and third groups, with the verb that names them.
EXEMPLAIRES = {
    1: "avoir", 2: "être", 22: "finir", 23: "haïr", 24: "maudire",
    25: "aller", 26: "venir", 27: "sentir", 28: "vêtir", 29: "courir", 30: "mourir", 31: "ouvrir",
    32: "servir", 33: "gésir", 34: "cueillir", 35: "assaillir", 36: "fuir", 37: "conquérir",
    38: "bouillir", 39: "prévoir", 40: "voir", 41: "pourvoir", 42: "apercevoir", 43: "pouvoir",
    44: "vouloir", 45: "devoir", 46: "savoir", 47: "chaloir", 48: "pleuvoir", 49: "valoir",
    50: "asseoir", 51: "surseoir", 52: "messeoir", 53: "mouvoir", 54: "choir", 55: "répondre",
    56: "apprendre", 57: "peindre", 58: "rompre", 59: "accroître", 60: "vaincre", 61: "faire",
    62: "distraire", 63: "plaire", 64: "mettre", 65: "battre", 66: "suivre", 67: "vivre",
    68: "confire", 69: "dire", 70: "lire", 71: "écrire", 72: "rire", 73: "conduire", 74: "boire",
    75: "croire", 76: "croître", 77: "connaître", 78: "naître", 79: "repaître", 80: "résoudre",
    81: "coudre", 82: "moudre", 83: "conclure", 84: "clore", 85: "apparoir", 87: "ouïr",
    90: "ramentevoir", 91: "fiche", 92: "chauvir", 93: "circuir", 94: "taire", 95: "accroitre",
    96: "connaitre", 97: "naitre", 98: "repaitre", 99: "bruire", 100: "comparoir", 101: "courre",
    102: "férir", 103: "issir", 104: "rassir", 105: "ravoir", 106: "tistre", 107: "souloir",
    108: "enquerre", 109: "douloir", 110: "ardoir", 111: "semondre",
}

# The first group is stored under its spelling class, which the engine's analysis gives;
# the import tries it under the plain class and lets tarnel-essai-lexique name the class.
PREMIER_GROUPE = 255


def candidats(infinitif):
    """The models worth trying for an infinitive: the first group for -er (aller is the one
    -er verb of another model), and every model of the second and third groups whose
    exemplar has the same ending."""
    if infinitif == "aller":
        return [25]
    if infinitif.endswith("er"):
        return [PREMIER_GROUPE]
    for fins in (("oir",), ("ir", "ïr"), ("re",), ("he",)):
        if infinitif.endswith(fins):
            return [m for m, e in EXEMPLAIRES.items()
                    if e.endswith(fins) and not (e.endswith("oir") and "oir" not in fins)]
    return []


def suffixe_commun(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[-1 - n] == b[-1 - n]:
        n += 1
    return n


def proximite(infinitif, modele):
    """How much of the infinitive's ending the model's exemplar shares (ties between models
    that conjugate a verb alike go to the nearest exemplar: revoir to voir, not prévoir)."""
    return suffixe_commun(infinitif, EXEMPLAIRES.get(modele, ""))
