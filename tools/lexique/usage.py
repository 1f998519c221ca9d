"""The columns of use: the teaching lists a verb belongs to and the constructions it takes.

Frequency bits: "enf" for Éduscol's frequency list, "edb" for the Dubois-Buyse scale; "dfg"
(Dictionnaire fondamental) has no source and stays unset.

Constructions: each verb's frames from Lexique-Grammaire (LG: one table entry per sense,
checked verb by verb) and Verb∋Net (VN: frames given to a whole class) become patterns. A
pattern is kept when LG gives it for certain, or VN gives it for certain and LG has it among
the readings of a "qqn/qqc" frame; the rest waits for a person (the decisions).
"""

from . import constructions as K

LG, LG_INCERTAIN, VN, VN_INCERTAIN = "lg", "lg?", "vn", "vn?"


def frequence(sources, infinitif):
    """The frequency column: "-" or "enf", "edb", "enf,edb"."""
    jetons = [j for j, liste in (("enf", sources.eduscol), ("edb", sources.dubois_buyse)) if infinitif in liste]
    return ",".join(jetons) or "-"


def temoins(sources, infinitif, pronominal):
    """Pattern -> the sources that give it ("lg", "vn"; "lg?", "vn?" as a reading of "qqn/qqc").
    An essentially pronominal verb keeps its "se" frames only, "se" alone being its use
    without complement."""
    resultat = {}
    for cadres, certain, incertain in ((sources.lexique_grammaire, LG, LG_INCERTAIN),
                                       (sources.verbenet, VN, VN_INCERTAIN)):
        for cadre in cadres.get(infinitif, ()):
            for code, sur in K.codes_du_cadre(cadre):
                if pronominal:
                    if code < K.SE_SEUL:
                        continue
                    code = K.SEUL if code == K.SE_SEUL else code
                resultat.setdefault(code, set()).add(certain if sur else incertain)
    return resultat


def retenus(temoins_par_code):
    return {c for c, t in temoins_par_code.items() if LG in t or (VN in t and LG_INCERTAIN in t)}


def ajuster(codes, valeur):
    """A decision: "+qqc à qqn;-qqn" adds and removes patterns, a plain list ("∅;qqc;à qqn",
    or "-" for none) replaces them; patterns are written as the summary shows them, "∅" for
    the use without complement. An empty value leaves the codes."""
    jetons = [j for j in (j.strip() for j in valeur.split(";")) if j and j != "-"]
    ajustement = bool(jetons) and all(j[0] in "+-" for j in jetons)
    resultat = set(codes) if ajustement or not valeur else set()
    for jeton in jetons:
        texte = jeton[1:] if ajustement else jeton
        code = K.texte_vers_code(texte)
        if code is None:
            raise ValueError("construction inconnue : « %s »" % texte)
        (resultat.discard if ajustement and jeton[0] == "-" else resultat.add)(code)
    return resultat


def constructions(sources, infinitif, pronominal, decision, sans_se=False):
    """The constructions column: "-" or the entry text ("0;12;110;"). A plain verb whose
    pronominal uses have their own entry (sans_se) leaves its "se" frames to that entry."""
    codes = retenus(temoins(sources, infinitif, pronominal))
    if sans_se:
        codes = {c for c in codes if c < K.SE_SEUL}
    codes = ajuster(codes, decision)
    if pronominal and any(K.SEUL < c <= K.SE_SEUL for c in codes):
        raise ValueError("un verbe essentiellement pronominal n'a que « ∅ » et des constructions en « se »")
    return K.entree(codes) if codes else "-"


def rang(sources, infinitif):
    """Who keeps exact constructions first when the tables are full: Éduscol's verbs by
    frequency, Dubois-Buyse's by rung, the Québec list's by school year, then the verbs with
    the most senses in LG."""
    if infinitif in sources.eduscol:
        return (0, -int(sources.eduscol[infinitif]["frequence_source"]), infinitif)
    if infinitif in sources.dubois_buyse:
        return (1, int(sources.dubois_buyse[infinitif]["echelon"]), infinitif)
    if infinitif in sources.quebec:
        return (2, int(sources.quebec[infinitif]["annee_scolaire"]), infinitif)
    return (3, -len(sources.lexique_grammaire.get(infinitif, ())), infinitif)
