// The exercises' verb pool and its draws.
#include "exercises/TirageVerbes.h"

#include <algorithm>

#include "base/Hasard.h"
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "conjugation/FlechirVerbe.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"

// Builds the pool of lexicon verbs that the options allow and draws from it. PreparerTirage keeps
// the index of each verb whose frequency fits and whose model, after ModeleDuTirage's remapping,
// lies in a chosen set. TirerVerbe, TirerVerbeTempsPersonne and TirerVerbesGroupes draw from that
// pool, so it must be built first. TirerVerbeTempsPersonne conjugates each verb it admits and
// leaves its result in TempsTire, PersonneTiree, IndexVerbeTire and VerbeCourant. CompterVerbes
// and RetirerModelesSansVerbe count verbs per model and drop empty models from a record, while
// TirerVerbesClasser picks the classify list directly from the lexicon.
std::array<int, 256> NbVerbesParModele{};
// Lexicon indices accepted by PreparerTirage, in lexicon order.
std::vector<int> VerbesTirage;
TTemps TempsTire = TpIndPre;
TPersonne PersonneTiree = pJe;
// Lexicon index of the last verb admitted; -1 before any draw.
int IndexVerbeTire = -1;

namespace {

bool tirageExiste = false;

// Stored models that no row of the options offers, and the row they count under.
struct TModeleRemplace {
  int Premier, Dernier;
  int Remplacant;
};
constexpr TModeleRemplace ModelesRemplaces[] = {
    {TGroupe1Min, TGroupe1Max, 255},  // plain or internal first-group models: abaisser
    {20, 21, 22},                     // finir
    {24, 24, 22},
    {86, 86, 87},  // ouïr
    {88, 88, 54},  // choir
    {89, 89, 50},  // asseoir
};
constexpr int ModeleAppeler = 250;
constexpr int ModeleJeter = 252;

// Group n maps to bit n-1, so a group-3 model tests bit 2 (value 4).
bool GroupeChoisi(std::uint16_t groupes, int modele) { return (groupes >> (GroupeDuModele(modele) - 1)) & 1u; }

bool LongueurClassable(const std::string& infinitif) {
  return !PlusDeCaracteres(infinitif, LongueurMaxInfinitifClasse);
}

// Takes up to `nombre` distinct elements of `candidats` uniformly at random into `pris`.
void PrendreAuHasard(std::vector<int> candidats, int nombre, std::vector<int>& pris) {
  // The chosen slot takes the last element and the vector shrinks, so no element is taken twice;
  // fewer than nombre come back when the candidates run out.
  for (int k = 0; k < nombre && !candidats.empty(); ++k) {
    const std::size_t j = Random(static_cast<std::uint32_t>(candidats.size()));
    pris.push_back(candidats[j]);
    candidats[j] = candidats.back();
    candidats.pop_back();
  }
}

void AjouterVerbes(TListeVerbesTires& liste, const std::vector<int>& indices) {
  for (int i : indices) liste.push_back({ListeVerbes.Infinitif(i), ListeVerbes.Record(i)});
}

// A tense and a person of the conjugated current verb, drawn as the options allow.
bool TirerTempsPersonne(const TParamTest& param, bool unePersonne, const std::vector<TPersonne>& personnes) {
  // A pair fits when TempsAutorise allows the tense and FormeExiste finds a cell: the drawn
  // person's cell with one person, or any cell of the tense otherwise.
  auto convient = [&](TTemps t, TPersonne p) { return TempsAutorise(param, t) && FormeExiste(t, p, unePersonne); };
  // A verb without any usable cell is told at once rather than after the whole limit.
  bool possible = false;
  for (int t = 0; t < NbTemps && !possible; ++t)
    for (int p = 0; p < NbPersonnes && !possible; ++p)
      possible = (personnes.empty() || std::find(personnes.begin(), personnes.end(), p) != personnes.end()) &&
                 convient(static_cast<TTemps>(t), static_cast<TPersonne>(p));
  if (!possible) return false;
  // Tries up to LimiteTirages random pairs, so it can fail even after the scan above found a
  // fitting pair.
  for (int tour = 0; tour < LimiteTirages; ++tour) {
    TempsTire = static_cast<TTemps>(Random(NbTemps));
    PersonneTiree = static_cast<TPersonne>(Random(NbPersonnes));
    // A nonempty person list limits the draw to its members.
    if (!personnes.empty()) PersonneTiree = personnes[Random(static_cast<std::uint32_t>(personnes.size()))];
    if (convient(TempsTire, PersonneTiree)) return true;
  }
  return false;
}

}  // namespace

int ModeleDuTirage(const std::string& infinitif, int modeleStocke) {
  // Rows are applied in order; for example, a stored 86 counts as 87 and 24 counts as 22.
  int modele = modeleStocke;
  for (const TModeleRemplace& r : ModelesRemplaces)
    if (modele >= r.Premier && modele <= r.Dernier) modele = r.Remplacant;
  // Under the new spelling, these two models move to the next model number, except for the verbs
  // that EstFamilleAppelerJeter keeps.
  if (NouvelleOrthographe && (modele == ModeleAppeler || modele == ModeleJeter) && !EstFamilleAppelerJeter(infinitif))
    ++modele;
  return modele;
}

bool FrequenceConvient(std::uint32_t frequence, std::uint32_t requise, std::uint32_t exclue) {
  // Every required bit must be set and no excluded bit: requise 1, exclue 2 and frequence 3 is
  // rejected, while requise and exclue 0 accept every verb.
  return (frequence & requise) == requise && (frequence & exclue) == 0;
}

std::array<int, 256> CompterVerbes(std::uint32_t requise, std::uint32_t exclue) {
  std::array<int, 256> nombres{};
  TParamVerbe p;
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    ParamVerbeParIndex(p, i);
    if (!FrequenceConvient(p.Frequence, requise, exclue)) continue;
    // Counted under the remapped model, the number that the option sets use.
    ++nombres[static_cast<std::size_t>(
        ModeleDuTirage(ListeVerbes.Infinitif(i), static_cast<int>(ListeVerbes.Record(i).Modele())))];
  }
  return nombres;
}

void RetirerModelesSansVerbe(TParamTest& param, const std::array<int, 256>& nombres) {
  for (int m = 0; m < 256; ++m) {
    // A model with no verb leaves set 1 when it is there, or set 2 when it is there; otherwise
    // Exclure is applied to set 3.
    if (nombres[static_cast<std::size_t>(m)] != 0) continue;
    if (param.ModelesChoisis1.Contient(m))
      param.ModelesChoisis1.Exclure(m);
    else if (param.ModelesChoisis2.Contient(m))
      param.ModelesChoisis2.Exclure(m);
    else
      param.ModelesChoisis3.Exclure(m);
  }
}

void CompterVerbesParModele(TParamTest& param) {
  // Stores the counts in NbVerbesParModele, then prunes the record with them.
  NbVerbesParModele = CompterVerbes(param.FrequenceRequise, param.FrequenceExclue);
  RetirerModelesSansVerbe(param, NbVerbesParModele);
}

void PreparerTirage(const TParamTest& param) {
  // Starts from an empty pool, so a repeated call never keeps old entries.
  LibererTirage();
  tirageExiste = true;
  TParamVerbe p;
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    ParamVerbeParIndex(p, i);
    if (!FrequenceConvient(p.Frequence, param.FrequenceRequise, param.FrequenceExclue)) continue;
    const int modele = ModeleDuTirage(ListeVerbes.Infinitif(i), static_cast<int>(ListeVerbes.Record(i).Modele()));
    // Groups are not checked here; TirerVerbeTempsPersonne filters verbs by Groupes.
    if (param.ModelesChoisis1.Contient(modele) || param.ModelesChoisis2.Contient(modele) ||
        param.ModelesChoisis3.Contient(modele))
      VerbesTirage.push_back(i);
  }
}

void LibererTirage() {
  VerbesTirage.clear();
  // Also gives back the vector's memory.
  VerbesTirage.shrink_to_fit();
  tirageExiste = false;
}

bool TirageExiste() { return tirageExiste; }

int TirerVerbe() {
  // Returns -1 for an empty pool, otherwise a random entry.
  if (VerbesTirage.empty()) return -1;
  return VerbesTirage[Random(static_cast<std::uint32_t>(VerbesTirage.size()))];
}

TEnsemblesTemps EnsemblesTempsTest(const TParamTest& param) {
  TEnsemblesTemps ensembles;
  for (int t = 0; t < NbTemps; ++t) {
    const TMode mode = TempsOptions[static_cast<std::size_t>(t)].Mode;
    // Infinitive and participle tenses count only in the identify exercise.
    if ((mode == ModeInf || mode == ModePar) && param.TypeTest != otId) continue;
    if (!TempsAutorise(param, static_cast<TTemps>(t))) continue;
    if (EstTempsSimple(static_cast<TTemps>(t)))
      ensembles.Simples.Inclure(static_cast<TTemps>(t));
    else
      ensembles.Composes.Inclure(static_cast<TTemps>(t));
  }
  return ensembles;
}

bool TempsAutorise(const TParamTest& param, TTemps temps) {
  // Both the tense's mood bit and its name bit must be set.
  return ((param.Modes >> TempsOptions[temps].Mode) & 1u) && NomDeTempsChoisi(param, temps);
}

bool FormeExiste(TTemps temps, TPersonne personne, bool unePersonne) {
  // Reads TableConjugaison, so it applies to the verb conjugated last.
  if (unePersonne) return !TableConjugaison[temps][personne].empty();
  for (const std::string& cellule : TableConjugaison[temps])
    if (!cellule.empty()) return true;
  return false;
}

bool VerbeConvientAuTest(const TInfoVerbe& verbe, const TParamTest& param) {
  const std::uint32_t a = verbe.Param.Attributs;
  // A verb with none of these three attributes always fits.
  if (!(a & (AttrEssentPronominal | AttrDefectif | AttrImpersonnel))) return true;
  // Otherwise only the conjugate exercise takes it, never for an essentially pronominal verb, and
  // the verb must then share a tense and a person with the options.
  if (param.TypeTest != otCn || (a & AttrEssentPronominal)) return false;
  const TEnsemblesTemps temps = EnsemblesTempsTest(param);
  const bool tempsCommun = (verbe.Param.TempsSimples.Bits() & temps.Simples.Bits()) != 0 ||
                           (verbe.Param.TempsComposes.Bits() & temps.Composes.Bits()) != 0;
  return tempsCommun && (verbe.Param.Personnes.Bits() & param.PersonnesTest) != 0;
}

int TirerVerbeTempsPersonne(const TParamTest& param, bool unePersonne) {
  std::vector<TPersonne> personnes;
  // Only the conjugate exercise limits persons, taking them from PersonnesTest's bits.
  if (param.TypeTest == otCn)
    for (int p = 0; p < NbPersonnes; ++p)
      if ((param.PersonnesTest >> p) & 1u) personnes.push_back(static_cast<TPersonne>(p));
  bool verbeAdmis = false;
  // Verbs already conjugated in vain: drawn again, they count at once.
  std::vector<bool> sansTemps(static_cast<std::size_t>(ListeVerbes.Count()));
  for (int tirage = 0; tirage < LimiteTirages; ++tirage) {
    const int i = TirerVerbe();
    if (i < 0) return TirageSansVerbe;
    // Such a repeat still uses one of the LimiteTirages tries.
    if (sansTemps[static_cast<std::size_t>(i)]) continue;
    InfoVerbeParIndex(VerbeCourant, i);
    // A verb outside the chosen groups, or one that VerbeConvientAuTest rejects, is skipped
    // without being marked.
    if (!GroupeChoisi(param.Groupes, VerbeCourant.Param.Modele) || !VerbeConvientAuTest(VerbeCourant, param)) continue;
    verbeAdmis = true;
    IndexVerbeTire = i;
    // Conjugates in the active voice with GenrePronom at 0, then restores the previous
    // GenrePronom.
    const std::uint8_t genre = GenrePronom;
    GenrePronom = 0;
    VoixCourante = vActive;
    FlechirVerbe(VerbeCourant);
    GenrePronom = genre;
    if (TirerTempsPersonne(param, unePersonne, personnes)) return TirageReussi;
    sansTemps[static_cast<std::size_t>(i)] = true;
  }
  // Returns TirageSansTemps when some verb was admitted but no tense and person fitted it, and
  // TirageSansVerbe when no drawn verb was admitted.
  return verbeAdmis ? TirageSansTemps : TirageSansVerbe;
}

void TirerVerbesGroupes(TListeVerbesTires& liste, std::uint16_t groupes) {
  // The count is capped by the pool's size before filtering, so fewer verbs may be taken when the
  // candidates are short.
  const int n = std::min<int>(NbVerbesClasser, static_cast<int>(VerbesTirage.size()));
  std::vector<int> candidats;
  for (int i : VerbesTirage)
    if (LongueurClassable(ListeVerbes.Infinitif(i)) &&
        GroupeChoisi(groupes, static_cast<int>(ListeVerbes.Record(i).Modele())))
      candidats.push_back(i);
  std::sort(candidats.begin(), candidats.end());
  // Sorting and unique leave each index only once.
  candidats.erase(std::unique(candidats.begin(), candidats.end()), candidats.end());
  std::vector<int> pris;
  PrendreAuHasard(std::move(candidats), n, pris);
  AjouterVerbes(liste, pris);
}

void TirerVerbesClasser(TListeVerbesTires& liste) {
  std::array<int, 3> nombres{3, 3, 3};
  // Half the time the counts are random: group 1 gets 0 to NbVerbesClasser, group 2 up to what
  // remains and group 3 the rest, totalling NbVerbesClasser. Otherwise one group gets 4 and the
  // others 3, totalling 10.
  if (Random(2) == 0) {
    nombres[0] = static_cast<int>(Random(NbVerbesClasser + 1));
    nombres[1] = static_cast<int>(Random(static_cast<std::uint32_t>(NbVerbesClasser - nombres[0] + 1)));
    nombres[2] = NbVerbesClasser - nombres[0] - nombres[1];
  } else {
    nombres[Random(3)] = 4;
  }
  std::vector<int> premier;
  // Group 1 comes from the whole lexicon and groups 2 and 3 from IndexGroupe2 and IndexGroupe3,
  // all limited to classable lengths; the pool is not used.
  for (int i = 0; i < ListeVerbes.Count(); ++i)
    if (GroupeDuModele(static_cast<int>(ListeVerbes.Record(i).Modele())) == 1 &&
        LongueurClassable(ListeVerbes.Infinitif(i)))
      premier.push_back(i);
  auto classables = [](const std::vector<int>& index) {
    std::vector<int> candidats;
    for (int i : index)
      if (LongueurClassable(ListeVerbes.Infinitif(i))) candidats.push_back(i);
    return candidats;
  };
  std::vector<int> pris;
  PrendreAuHasard(std::move(premier), nombres[0], pris);
  PrendreAuHasard(classables(IndexGroupe2), nombres[1], pris);
  PrendreAuHasard(classables(IndexGroupe3), nombres[2], pris);
  // Shuffles in place from the end so that the three groups are mixed.
  for (std::size_t i = pris.size(); i > 1; --i) std::swap(pris[i - 1], pris[Random(static_cast<std::uint32_t>(i))]);
  AjouterVerbes(liste, pris);
}
