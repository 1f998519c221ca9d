// The conjugation request, step by step, and the state it reads and writes.
#include "conjugation/FlechirVerbe.h"

#include "base/Texte.h"
#include "conjugation/Auxiliaires.h"
#include "conjugation/Flexion.h"
#include "conjugation/Pronoms.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"

// Emptied at the start of every ConjuguerVerbe, then cut to 50 bytes a cell at the end of
// FlechirVerbe.
tTableVbCnj TableConjugaison;
TInfoVerbe VerbeCourant;
TVoix VoixCourante = vActive;
std::uint8_t GenrePronom = 0;
bool OrdrePronoms = true;

TInfoFlexionVerbe FlexionCourante;
TBaseVb BasesPersonnes;
TVoix VoixFlexion = vActive;
bool AccordActif = false;
std::uint8_t GenreEffectif = 0;
std::string PrefixeReflechi;
// True from the first passive request after an active one until the next non-passive request
// clears it.
bool ParticipesSauves = false;
TTbParPas ParticipesPassif;
TTbParPasPassif ParticipesPassifPersonnes;
std::string TexteCirconflexe = "î";
// Reset on each request; it is -1 only for models 50, 51 and 89 whose infinitive ends in "soir".
int DecalageSoir = 0;

bool EstEnAller() { return VoixFlexion == vPronominale && FlexionCourante.Infinitif == InfinitifEnAller; }

namespace {

constexpr std::uint8_t GenreFeminin = 3;

// Steps 1 and 2: models whose number depends on the spelling of the infinitive.
void NormaliserModele(TInfoVerbe& verbe) {
  TParamVerbe& p = verbe.Param;
  if (p.Modele == 69 && verbe.Infinitif == "maudire") p.Modele = 24;
  TexteCirconflexe = "î";
  DecalageSoir = 0;
  if (p.Modele != 50 && p.Modele != 51 && p.Modele != 89) {
    // Mapped by offset: model 96 becomes AvecCirconflexe[1], that is 77, with a plain i as the
    // circumflex text.
    if (p.Modele >= 95 && p.Modele <= 98) {
      static constexpr TGrpVerbe AvecCirconflexe[] = {59, 77, 78, 79};  // accroitre .. repaitre
      p.Modele = AvecCirconflexe[p.Modele - 95];
      TexteCirconflexe = "i";
    }
  } else if (verbe.Infinitif.ends_with("soir")) {
    DecalageSoir = -1;  // assoir, sursoir
  }
}

// An impersonal verb keeps il with the feminine pronouns (il pleut).
std::uint8_t GenreDuVerbe(const TParamVerbe& p) {
  // Only a feminine request on an impersonal verb can change the gender.
  if (GenrePronom != GenreFeminin || !(p.Attributs & AttrImpersonnel)) return GenrePronom;
  const std::uint32_t personnes = p.Personnes.Bits();
  const std::uint32_t il = 1u << pIl, ilIls = il | 1u << pIls, nousVousIls = 1u << pNous | 1u << pVous | 1u << pIls;
  // Falls back to masculine for il alone, for il and ils, or for an attribute word equal to one of
  // two fixed values.
  if (personnes == il || personnes == ilIls || p.Attributs == 0x40 || p.Attributs == 0x48) return 0;
  // Feminine stays only for all six persons or for exactly nous, vous, ils; je and il alone would
  // give 0.
  if (personnes != ToutesPersonnes.Bits() && personnes != nousVousIls) return 0;
  return GenrePronom;
}

// The forms the passive appends to être, by person.
void PreparerParticipesPassif(const TParamVerbe& p) {
  // Copied once, before être overwrites the table: on a repeated passive request the table already
  // holds the previous passive conjugation, built on être.
  if (!ParticipesSauves) {
    for (int i = 0; i < 4; ++i) ParticipesPassif[i] = TableConjugaison[TpParPas][i];
    ParticipesSauves = true;
  }
  // ParticipesPassif holds the participle row: masculine and feminine singular, then plural.
  TTbParPasPassif& pp = ParticipesPassifPersonnes;
  pp = {};
  // Feminine agreement fills the masculine slots too: aimé, aimée, aimés, aimées becomes aimée,
  // aimée, aimées, aimées.
  if (GenreEffectif == GenreFeminin && EstParPasVariable(p.AccordParPas)) {
    pp[0] = pp[1] = ParticipesPassif[1];
    pp[2] = pp[3] = ParticipesPassif[3];
  } else {
    for (int i = 0; i < 4; ++i) pp[i] = ParticipesPassif[i];
  }
  // An invariable participle with an empty first plural slot repeats slot 0 in slots 1 to 3.
  if (EstParPasInvariable(p.AccordParPas) && ParticipesPassif[2].empty()) pp[1] = pp[2] = pp[3] = pp[0];
}

// The simple tenses the passive shows for the verb.
TTpSimpleSet TempsSimplesPassif(const TInfoVerbe& verbe) {
  const TParamVerbe& p = verbe.Param;
  // A verb that is not defective, or has no past participle, keeps its own simple tenses; the
  // three listed verbs get only the infinitive, and other defective verbs get all simple tenses.
  if (!(p.Attributs & AttrDefectif) || !p.TempsComposes.Contient(TpParPas)) return p.TempsSimples;
  if (EstUnDe(verbe.Infinitif, {"férir", "forclore", "démouvoir"})) return TTpSimpleSet{TpInfPre};
  return TousTempsSimples;
}

// A cell longer than 50 bytes is cut at a character boundary.
void CouperCellules() {
  for (auto& row : TableConjugaison)
    for (std::string& cellule : row)
      if (cellule.size() > static_cast<std::size_t>(LongueurMaxVbCnj))
        cellule = std::string(CouperOctets(cellule, LongueurMaxVbCnj));
}

void ConjuguerVerbe(TInfoVerbe& verbe, TVoix voix) {
  TParamVerbe& p = verbe.Param;
  // State is reset first so nothing of the previous verb survives; ViderLigne keeps the strings'
  // storage.
  FlexionCourante = TInfoFlexionVerbe{};
  BasesPersonnes = {};
  for (auto& row : TableConjugaison) ViderLigne(row);
  if (p.Modele >= TGroupe1OptMin) p.Modele = 7;

  TInfoFlexionVerbe& f = FlexionCourante;
  f.ModeleInterne = p.Modele;
  f.Infinitif = verbe.Infinitif;
  f.Personnes = p.Personnes;
  f.AccordParPas = p.AccordParPas;
  f.Attributs = p.Attributs;
  f.Auxiliaire = p.Auxiliaire;
  // Taken before aller is rewritten, so the prefix s' plus "en aller" gives s'en aller in the
  // infinitive cell.
  f.Elision = ElisionPossible(f.Infinitif, f.Attributs);
  VoixFlexion = voix;
  if (voix == vPronominale) {
    if (f.Infinitif == "aller") f.Infinitif = InfinitifEnAller;
    f.Auxiliaire = auxEtre;
    PrefixeReflechi = f.Elision ? "s'" : "se ";
  } else {
    PrefixeReflechi.clear();
  }
  // Needs a variable participle and être, which the pronominal voice forces, unless the verb is
  // marked pronominal without agreement.
  AccordActif = EstParPasVariable(f.AccordParPas) && f.Auxiliaire == auxEtre &&
                !(voix == vPronominale && (f.Attributs & AttrPronominalSansAccord));

  if (f.ModeleInterne == 1 || f.ModeleInterne == 2) {
    const TAuxiliaire lui = f.ModeleInterne == 1 ? auxAvoir : auxEtre;
    f.ParticipePasse = std::string(FormesAuxiliaires[lui][afParPas]);
    f.ParticipePresent = std::string(FormesAuxiliaires[lui][afParPre]);
    ConjuguerAuxiliaire(lui);
  } else {
    if (f.ModeleInterne >= 7 && f.ModeleInterne <= 19) AnalyserAlternance(f);
    ConjuguerTempsSimples(p.TempsSimples);
    if (p.TempsSimples.Contient(TpParPre)) CalculerParticipePresent(f);
  }
  ConjuguerTempsComposes(f, f.Auxiliaire, p.TempsComposes);
  TableConjugaison[TpInfPre][0] = PrefixeReflechi + f.Infinitif;
  if (!f.ParticipePresent.empty() && p.TempsSimples.Contient(TpParPre))
    TableConjugaison[TpParPre][0] = PrefixeReflechi + f.ParticipePresent;
  // For model 52 the first t of the il cell becomes d, and seoir also gets seyant in cell 1 of the
  // present participle row.
  if (f.ModeleInterne == 52) {
    std::string& il = TableConjugaison[TpIndPre][pIl];
    const std::size_t t = il.find('t');
    if (t != std::string::npos) il[t] = 'd';  // il sied
    if (f.Infinitif == "seoir") TableConjugaison[TpParPre][1] = "seyant";
  }
}

}  // namespace

void FlechirVerbe(TInfoVerbe& verbe) {
  NormaliserModele(verbe);
  // Gender is applied to the pronoun table before conjugating, so every cell gets the right il or
  // elle.
  GenreEffectif = GenreDuVerbe(verbe.Param);
  AppliquerGenrePronom(GenreEffectif);

  if (VoixCourante == vPassive) {
    TParamVerbe accord = verbe.Param;
    // A copy is changed, so the verb's record keeps its agreement; infinitives ending in obéir get
    // apVarComp for the passive only.
    if (verbe.Infinitif.ends_with("obéir")) accord.AccordParPas = apVarComp;
    PreparerParticipesPassif(accord);
    TInfoVerbe etre = VerbeEtre;
    ConjuguerVerbe(etre, vActive);
    VoixFlexion = vPassive;
    AjouterParticipePassif(TempsSimplesPassif(verbe), verbe.Param.TempsComposes, verbe.Param.Personnes,
                           ParticipesPassifPersonnes);
  } else {
    // Cleared so that a later passive request copies its participles from the active table built
    // here.
    ParticipesSauves = false;
    ConjuguerVerbe(verbe, VoixCourante);
    if (FlexionCourante.ModeleInterne >= TGroupe1Min && FlexionCourante.ModeleInterne <= TGroupe1Max)
      verbe.Param.Modele = FlexionCourante.ModeleInterne;
  }
  PronomsSujets[pJe] = PronomJe(false);
  FinaliserTable();
  CouperCellules();
}
