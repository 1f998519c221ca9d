// Candidate generation: ending blocks, irregular stems, first-group alternations,
// participles and auxiliaries, each proposal checked against the lexicon.
#include "search/Candidats.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <vector>

#include "base/Texte.h"
#include "conjugation/Auxiliaires.h"
#include "conjugation/Desinences.h"
#include "conjugation/Pronoms.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"
#include "search/FinsDeMots.h"
#include "search/TablesRecherche.h"
#include "search/TextesVus.h"

T_StringObjectList<THypothese> ListeCandidats;
bool ControleAuxiliaire = false;
bool AuxiliaireAvoir = false;
bool ModePassif = false;
bool SansTrema = false;

namespace {

// Proposals and stem searches already made in the pass: repeating one changes nothing, and
// the ending blocks strip the same endings many times.
TTextesVus PropositionsEssayees, RadicauxCherches, AlternancesCherchees;

// The first i of the text becomes ï (hair gives haïr).
std::string PremierITrema(std::string_view x) {
  std::string resultat(x);
  const std::size_t i = resultat.find('i');
  if (i != std::string::npos) resultat.replace(i, 1, "ï");
  return resultat;
}

std::string SansFinTexte(std::string_view s, std::string_view fin) {
  return std::string(s.substr(0, s.size() - fin.size()));
}

// The lexicon's entry spelt exactly as the proposal. Verification compares the typed bytes
// with the cells, so an entry equal to the proposal only up to case could never pass: this
// finds what IndexVerbe would keep, without a collation key for every proposal missed.
bool IndexLexique(std::string_view x, int& index) {
  index = ListeVerbes.RechercherExact(x);
  return index >= 0;
}

void EnregistrerCandidat(int index) {
  // Accepted already: nothing below would change that.
  if (ListeCandidats.Chercher(ListeVerbes.Infinitif(index))) return;
  TInfoVerbe v;
  InfoVerbeParIndex(v, index);
  TParamVerbe& p = v.Param;
  if (p.Modele >= TGroupe1OptMin) p.Modele = 7;
  if (p.Modele == 27 && v.Infinitif == "repartir") {
    p.TypeAux = taEtre;
    p.Auxiliaire = auxEtre;
  }
  if (ControleAuxiliaire) {
    if ((p.TypeAux == taAvoir && !AuxiliaireAvoir) || (p.TypeAux == taEtre && AuxiliaireAvoir)) return;
    if (p.TypeAux == taAvoirEtre && !AuxiliaireAvoir) p.Auxiliaire = auxEtre;
  }
  THypothese h;
  h.Voix = EstEssentPronominal(p.Attributs) ? vPronominale : vActive;
  h.VerbeCandidat = v;
  if (h.Voix == vPronominale) h.VerbeCandidat.Infinitif = SansMarquePronominale(v.Infinitif);
  ListeCandidats.Ajouter(std::move(v.Infinitif), std::move(h));
}

void EnregistrerSiPresent(std::string_view x) {
  int index;
  if (IndexLexique(x, index)) EnregistrerCandidat(index);
}

// The entry of x with its pronominal mark, " (s')" when elided, else " (se)".
bool IndexPronominal(std::string_view x, bool elision, int& index) {
  if (!ListeVerbes.PeutPrecederParentheses(x)) return false;
  static const std::string marqueSe = AvecMarquePronominale("", false), marqueS = AvecMarquePronominale("", true);
  static std::string texte;  // most proposals miss: their marked text is built in place
  texte.assign(x).append(elision ? marqueS : marqueSe);
  return IndexLexique(texte, index);
}

// A verb the lexicon lists only with its pronominal mark.
void EssayerPronominal(std::string_view x) {
  int index;
  if (x.starts_with('h')) {
    if (IndexPronominal(x, false, index) || IndexPronominal(x, true, index)) EnregistrerCandidat(index);
  } else if (CommenceParVoyelle(x)) {
    if (IndexPronominal(x, true, index) || (x == "amuir" && IndexPronominal("amuïr", true, index)))
      EnregistrerCandidat(index);
  } else if (IndexPronominal(x, false, index)) {
    EnregistrerCandidat(index);
  }
}

// Proposes the infinitive written by the pieces one after the other.
template <typename... Morceaux>
void Proposer(const Morceaux&... morceaux) {
  static std::string x;  // EssayerCandidat never proposes in turn: one buffer is enough
  Assembler(x, morceaux...);
  EssayerCandidat(x);
}

void ChercherRadicalIrregulier(std::string_view s) {
  // The ending blocks strip the same text many times: the repeats are told apart before
  // the stems are looked up (a text without stems kept as seen is passed over alike).
  if (!RadicauxCherches.Ajouter(s)) return;
  const std::vector<TRadicalTrouve>& trouves = RadicauxTerminant(s);
  for (const TRadicalTrouve& t : trouves) {
    const TRadicauxIrreguliers& ligne = RadicauxIrreguliers[t.Ligne];
    // aller's stems would take any word ending in -aill, -all or -v for one of its forms.
    if (ligne.Terminaison == "aller" && NombreCaracteres(s) != 1 && s != "aill") continue;
    Proposer(s.substr(0, s.size() - ligne.Radicaux[t.Radical].size()), ligne.Terminaison);
  }
}

// The first-group stems whose spelling changes within the conjugation.
void AlternanceGroupe1(std::string s) {
  if (!PlusDeCaracteres(s, 2) || !AlternancesCherchees.Ajouter(s)) return;
  const std::string_view sansDerniere = std::string_view(s).substr(0, s.size() - DernierCaractere(s).size());
  if (s.ends_with('i') && ContientCaractere(DernierCaractere(sansDerniere), "aou"))
    return Proposer(sansDerniere, "y", "er");
  if (s.ends_with("ver")) return Proposer(std::string_view(s).substr(0, s.size() - 3), "voy", "er");
  if (s.ends_with("ell") || s.ends_with("ett")) return Proposer(sansDerniere, "er");
  bool change = false;
  if (s.ends_with("ç")) {
    s.replace(s.size() - std::string_view("ç").size(), std::string::npos, "c");
    change = true;
  } else if (s.ends_with("ge")) {
    s.pop_back();
    change = true;
  }
  // An è as the last letter but one or but two (lèv-, sèvr-) alternates with e or é.
  const std::string_view avantDerniere = CaractereDepuisFin(s, 2), antePenultieme = CaractereDepuisFin(s, 3);
  const std::string_view e = avantDerniere == "è" ? avantDerniere : antePenultieme == "è" ? antePenultieme : "";
  if (!e.empty()) {
    const std::string_view avant = std::string_view(s).substr(0, static_cast<std::size_t>(e.data() - s.data()));
    const std::string_view apres = std::string_view(s).substr(avant.size() + e.size());
    Proposer(avant, "e", apres, "er");
    Proposer(avant, "é", apres, "er");
  } else if (change) {
    Proposer(s, "er");
  }
}

bool AnalyserParticipePresent(const std::string& w) {
  if (!w.ends_with(DesinenceParticipePresent)) return false;
  std::string s = SansFinTexte(w, DesinenceParticipePresent);
  ChercherRadicalIrregulier(s);
  if (s.ends_with("ç"))
    s = SansFinPlus(s, 1, "c");
  else if (s.ends_with('e'))
    s.pop_back();
  Proposer(s, "er");
  if (w.ends_with("issant")) {
    Proposer(SansFinTexte(w, "issant"), "ir");
    if (w == "bruissant") EssayerCandidat("bruire");
  }
  return true;
}

void Agir(TAction action, std::string_view s) {
  switch (action) {
    case Er:
      return Proposer(s, "er");
    case Ir:
      return Proposer(s, "ir");
    case Alternance:
      return AlternanceGroupe1(std::string(s));
    case Irregulier:
      return ChercherRadicalIrregulier(s);
    case ImparfaitEnIss:
      // épaississ- holds "iss" twice.
      if ((s.size() >= 3 && s.find("iss") == s.size() - 3) || ContientTexte("épaississ", s))
        Proposer(SansFin(s, 3), "ir");
      return;
    case Fin:
      return;
  }
}

// Agir does nothing the second time it gets the same action and text in a pass (each step
// remembers what it tried), and many cells share an ending: the repeats are skipped here,
// the texts, all beginnings of one word, told apart by the number of bytes cut.
template <std::size_t NbCles>
class TCoupesFaites {
 public:
  // True the first time the key comes with the word without its last `coupe` bytes.
  bool Premiere(std::size_t cle, std::size_t coupe) {
    if (coupe >= 64) return true;
    const std::uint64_t bit = std::uint64_t{1} << coupe;
    const bool premiere = (faites_[cle] & bit) == 0;
    faites_[cle] |= bit;
    return premiere;
  }

 private:
  std::array<std::uint64_t, NbCles> faites_{};
};

void AnalyserTempsSimples(const std::string& w) {
  const TMasquesBlocs masques = CasesTerminant(w);
  // Keys: an action, and a block's row kind (row 0, row 1, the others) with all its actions.
  TCoupesFaites<ImparfaitEnIss + 1> actions;
  TCoupesFaites<BlocsTempsSimples.size() * 3> lignes;
  for (std::size_t b = 0; b < BlocsTempsSimples.size(); ++b) {
    const TBlocDesinences& bloc = BlocsTempsSimples[b];
    if (b == BlocPresent && (w.ends_with('c') || w.ends_with('d') || w.ends_with('t'))) ChercherRadicalIrregulier(w);
    const std::vector<TCaseBloc>& cases = CasesBloc(b);
    for (std::uint64_t m = masques[b]; m != 0; m &= m - 1) {
      const TCaseBloc c = cases[static_cast<std::size_t>(std::countr_zero(m))];
      const std::string_view desinence = (*bloc.Table)[c.Ligne][c.Personne];
      const std::size_t sorte = c.Ligne == 0 ? 0 : c.Ligne == 1 ? 1 : 2;
      if (!lignes.Premiere(b * 3 + sorte, desinence.size())) continue;
      const std::string_view s = std::string_view(w).substr(0, w.size() - desinence.size());
      for (TAction action : sorte == 0 ? bloc.Ligne0 : sorte == 1 ? bloc.Ligne1 : bloc.Suivantes)
        if (action != Fin && actions.Premiere(action, desinence.size())) Agir(action, s);
    }
  }
}

void AnalyserParticipePasse(std::string w) {
  for (std::size_t d = 0; d < TextesDesParPas.size(); ++d) {
    const std::string_view desinence = TextesDesParPas[d];
    if (!TermineePar(w, desinence)) continue;
    if (d == P_A) {
      if (w == "né") {
        EssayerCandidat("naître");
        EssayerCandidat("naitre");
      } else if (w == "ardé") {
        EssayerCandidat("ardre");
      } else {
        Proposer(SansFinTexte(w, desinence), "er");
      }
      return;
    }
    if (d == P_i) {
      w.pop_back();
      Proposer(w, "ir");
      ChercherRadicalIrregulier(w + "i");
    } else if (ContientTexte("contus", w)) {
      EssayerCandidat("contondre");
    } else {
      ChercherRadicalIrregulier(SansFinTexte(w, desinence));
    }
  }
}

void AnalyserAuxiliaire(const std::string& w) {
  const std::optional<TAuxiliaire> aux = w == "eue" || w == "eues" ? auxAvoir : AuxiliaireDuMot(w);
  if (aux) EssayerCandidat(FormesAuxiliaires[*aux][afInfinitif]);
}

}  // namespace

void CommencerPasse() {
  ListeCandidats.Vider();
  PropositionsEssayees.Vider();
  RadicauxCherches.Vider();
  AlternancesCherchees.Vider();
}

void EssayerCandidat(std::string_view x) {
  if (!PlusDeCaracteres(x, 3) || !PropositionsEssayees.Ajouter(x)) return;
  int index;
  if (IndexLexique(x, index)) {
    EnregistrerCandidat(index);
    EssayerPronominal(x);  // the entry beside it when French has both (ruer, se ruer)
  } else if (SansTrema || ContientTexte("hair", x)) {
    const std::string avecTrema = PremierITrema(x);
    if (IndexLexique(avecTrema, index))
      EnregistrerCandidat(index);
    else
      EssayerPronominal(avecTrema);  // s'entre-haïr, s'amuïr
  } else if (x != "bruir" && x != "maudir") {
    EssayerPronominal(x);
  } else {
    EnregistrerSiPresent(std::string(x) + "e");
  }
}

namespace {

// The verbs whose ï stands in a stem that also takes i: their words are analysed with i.
constexpr std::string_view DebutsAvecTrema[] = {"haï", "entre-haï", "entrehaï", "amuï"};
constexpr std::string_view DebutsSansTrema[] = {"hai", "entre-hai", "entrehai", "amui"};

bool CommencePar(std::string_view w, std::span<const std::string_view> debuts) {
  for (std::string_view d : debuts)
    if (w.starts_with(d)) return true;
  return false;
}

}  // namespace

std::string PoserSansTrema(std::string w) {
  SansTrema = CommencePar(w, DebutsAvecTrema);
  return SansTrema ? RemplacerTout(w, "ï", "i") : w;
}

std::string AnalyserForme(std::string w) {
  w = PoserSansTrema(std::move(w));
  if (ModePassif) {
    AnalyserParticipe(w);
  } else if (!AnalyserParticipePresent(w)) {
    AnalyserTempsSimples(w);
    AnalyserParticipe(w);
  }
  AnalyserAuxiliaire(w);
  if (SansTrema && CommencePar(w, DebutsSansTrema)) w = PremierITrema(w);
  // Proposed even when other verbs were: couver would otherwise give way to couvrir.
  if ((w.ends_with('r') || w.ends_with('e')) && EstTerminaisonInfinitif(w)) EssayerCandidat(w);
  return w;
}

void AnalyserParticipe(std::string w) {
  if (!PlusDeCaracteres(w, 1)) return;
  w = SansAccord(w);
  if (w.ends_with("is") || w.ends_with("os") || w.ends_with("us")) AnalyserParticipePasse(w);
  if (w.ends_with('s')) w.pop_back();
  w = ParticipesSpeciaux(w);
  AnalyserParticipePasse(w);
  if (w.starts_with("crû"))
    ChercherRadicalIrregulier("cru");
  else if (w.ends_with('i'))
    AnalyserParticipePasse(w + "s");
  else if (w.starts_with("ouï"))
    ChercherRadicalIrregulier(w);
}

std::string RemplacerTout(std::string_view texte, std::string_view ancien, std::string_view nouveau) {
  std::string resultat;
  for (std::size_t debut = 0;;) {
    const std::size_t trouve = texte.find(ancien, debut);
    resultat += texte.substr(debut, trouve - debut);
    if (trouve == std::string_view::npos) return resultat;
    resultat += nouveau;
    debut = trouve + ancien.size();
  }
}

std::string SansAccord(std::string_view w) {
  if (!PlusDeCaracteres(w, 1)) return std::string(w);
  for (auto ligne = AccordsParticipe.rbegin(); ligne != AccordsParticipe.rend(); ++ligne)
    for (int gn = gnFemPlu; gn >= gnMasSing; --gn) {
      if (!TermineePar(w, (*ligne)[gn])) continue;
      std::string resultat(w);
      if (gn == gnFemPlu) {
        resultat.erase(resultat.size() - 2, 1);  // acquises, aimées, faites: acquiss, aimés, faits
        if (resultat.ends_with("ss")) resultat.pop_back();
      } else if (gn == gnFemSing) {
        resultat.pop_back();
      }
      return resultat;
    }
  return std::string(w);
}

std::string ParticipesSpeciaux(std::string_view w) {
  if (w.find('u') == std::string_view::npos) return std::string(w);
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Circonflexes = {
      {{"redu", "redû"}, {"du", "dû"}, {"recru", "recrû"}, {"cru", "crû"}, {"mu", "mû"}}};
  for (const auto& [sans, avec] : Circonflexes)
    if (w == sans) return std::string(avec);
  if (w.starts_with("absout")) return "absous";
  if (w.starts_with("dissout")) return "dissous";
  // contondre's participle only: contusionné is contusionner's.
  if (w == "contuse" || w == "contuses") return "contus";
  return std::string(w);
}

int CodeAuxiliaireNonFini(std::string_view mot) {
  for (int aux = auxAvoir; aux <= auxEtre; ++aux)
    for (int flexion = afInfinitif; flexion <= afParPre; ++flexion)
      if (FormesAuxiliaires[aux][flexion] == mot) return aux * 3 + flexion + 1;
  return 0;
}

std::optional<TAuxiliaire> AuxiliaireDuMot(std::string_view mot) {
  if (mot.empty()) return std::nullopt;
  if (const int code = CodeAuxiliaireNonFini(mot)) return code < 4 ? auxAvoir : auxEtre;
  // Each auxiliary's forms by first byte, in byte order: those beginning with the word follow
  // one another from the first form not before it.
  using TFormesParOctet = std::array<std::vector<std::string_view>, 256>;
  static const auto formesTriees = [] {
    std::array<TFormesParOctet, 2> formes;
    for (int aux = auxAvoir; aux <= auxEtre; ++aux) {
      for (const auto& temps : ConjugaisonAuxiliaires[aux])
        for (const std::string& forme : temps)
          if (!forme.empty()) formes[aux][static_cast<unsigned char>(forme[0])].push_back(forme);
      for (auto& liste : formes[aux]) std::sort(liste.begin(), liste.end());
    }
    return formes;
  }();
  for (int aux = auxAvoir; aux <= auxEtre; ++aux) {
    const std::vector<std::string_view>& formes = formesTriees[aux][static_cast<unsigned char>(mot[0])];
    const auto premiere = std::lower_bound(formes.begin(), formes.end(), mot);
    if (premiere != formes.end() && premiere->starts_with(mot)) return static_cast<TAuxiliaire>(aux);
  }
  return std::nullopt;
}
