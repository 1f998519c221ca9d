// Loading of verbe00.dat, the sorted verb list and its lookups.
#include "lexicon/Lexique.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

#include "base/Brouillage.h"
#include "base/Hasard.h"
#include "base/Texte.h"
#include "base/TexteLocale.h"

const char* const rsfilenotfind = "Le fichier de données est introuvable.(%d)";
const char* const rsdirnotfind = "Chemin d'accès introuvable. (%d)";
const char* const rstoomuchfile = "Trop de fichiers ouverts. (%d)";
const char* const rsfileaccessdenied = "Accès au fichier refusé. (%d)";
const char* const rserrorfile = "Erreur (%d) sur fichiers.";
const char* const rsunknownerrorfile = "Erreur d'entrée-sortie inconnue. (%d)";
const char* const rsbadlinefile = "Unité LstVerbe, Enregistrement %d erroné : erreur %d";

TListeVerbes ListeVerbes;
TInfoVerbe VerbeEtre;
std::vector<int> IndexGroupe2;
std::vector<int> IndexGroupe3;
bool IndexGroupesValides = false;

void TListeVerbes::Vider() {
  elements_.clear();
  exacts_.Vider();
  avantParentheses_.Vider();
  triee_ = false;
}

void TListeVerbes::Ajouter(std::string infinitif, TRecordVerb record) {
  elements_.push_back({std::move(infinitif), record});
  exacts_.Vider();
  avantParentheses_.Vider();
  triee_ = false;
}

namespace {

bool AvantEnFrancais(const std::string& a, const std::string& b) { return ComparerFrancais(a, b) < 0; }

}  // namespace

void TListeVerbes::Trier() {
  // The lexicon writer stores the lines in this order: checking it costs far less than sorting.
  const auto avant = [](const TElement& a, const TElement& b) { return AvantEnFrancais(a.Infinitif, b.Infinitif); };
  if (!std::is_sorted(elements_.begin(), elements_.end(), avant))
    std::stable_sort(elements_.begin(), elements_.end(), avant);
  exacts_.Vider();
  exacts_.Reserver(elements_.size());
  for (std::size_t i = 0; i < elements_.size(); ++i) exacts_.Ajouter(elements_[i].Infinitif, static_cast<int>(i));
  avantParentheses_.Vider();
  avantParentheses_.Reserver(elements_.size());
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const std::string_view infinitif = elements_[i].Infinitif;
    const std::size_t parenthese = infinitif.rfind(" (");
    if (infinitif.ends_with(')') && parenthese != std::string_view::npos)
      avantParentheses_.Ajouter(infinitif.substr(0, parenthese), static_cast<int>(i));
  }
  triee_ = true;
}

int TListeVerbes::Rechercher(std::string_view texte) const {
  if (const int exact = exacts_.Chercher(texte); exact >= 0) return exact;
  const auto egal = [&](const TElement& e) { return ComparerFrancais(e.Infinitif, texte) == 0; };
  if (!triee_) {
    const auto trouve = std::find_if(elements_.begin(), elements_.end(), egal);
    return trouve == elements_.end() ? -1 : static_cast<int>(trouve - elements_.begin());
  }
  const auto trouve =
      std::lower_bound(elements_.begin(), elements_.end(), texte,
                       [](const TElement& e, std::string_view t) { return ComparerFrancais(e.Infinitif, t) < 0; });
  return trouve != elements_.end() && egal(*trouve) ? static_cast<int>(trouve - elements_.begin()) : -1;
}

bool TListeVerbes::PeutPrecederParentheses(std::string_view texte) const {
  return !triee_ || avantParentheses_.Chercher(texte) >= 0;
}

int TListeVerbes::RechercherExact(std::string_view texte) const {
  if (triee_) return exacts_.Chercher(texte);
  const auto trouve =
      std::find_if(elements_.begin(), elements_.end(), [&](const TElement& e) { return e.Infinitif == texte; });
  return trouve == elements_.end() ? -1 : static_cast<int>(trouve - elements_.begin());
}

void ErreurFichier(int code) {
  const char* modele = rsunknownerrorfile;
  switch (code) {
    case 2:
      modele = rsfilenotfind;
      break;
    case 3:
      modele = rsdirnotfind;
      break;
    case 4:
      modele = rstoomuchfile;
      break;
    case 5:
      modele = rsfileaccessdenied;
      break;
    case 1000:
    case 1001:
      modele = rserrorfile;
      break;
    default:
      break;
  }
  throw EInOutError(Formater(modele, {std::to_string(code)}));
}

void ErreurLigne(int enregistrement, int erreur) {
  throw ERangeError(Formater(rsbadlinefile, {std::to_string(enregistrement), std::to_string(erreur)}));
}

// The input/output codes of the messages, from the system's error numbers.
int CodeEntreeSortie(int erreurSysteme) {
  switch (erreurSysteme) {
    case ENOENT:
      return 2;
    case ENOTDIR:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
      return 5;
    default:
      return erreurSysteme;
  }
}

namespace {

constexpr std::size_t TailleTamponLecture = 16 * 1024;

struct FermerFichier {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFichier = std::unique_ptr<std::FILE, FermerFichier>;

// Reads the next line without its end; false at end of file. Bytes beyond the 60th are
// dropped; a carriage return before the line feed is tolerated.
bool LireLigne(std::FILE* fichier, std::string& ligne) {
  ligne.clear();
  bool lu = false;
  int c;
  while ((c = getc_unlocked(fichier)) != EOF) {
    lu = true;
    if (c == '\n') break;
    if (ligne.size() <= LongueurMaxLigneLexique) ligne += static_cast<char>(c);
  }
  if (std::ferror(fichier)) ErreurFichier(CodeEntreeSortie(errno));
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  if (ligne.size() > LongueurMaxLigneLexique) ligne.resize(LongueurMaxLigneLexique);
  return lu;
}

// Optional leading blanks, then decimal digits only.
bool LireNombre(std::string_view champ, long& valeur) {
  std::size_t i = 0;
  while (i < champ.size() && champ[i] == ' ') ++i;
  if (i == champ.size()) return false;
  valeur = 0;
  for (; i < champ.size(); ++i) {
    if (champ[i] < '0' || champ[i] > '9') return false;
    valeur = valeur * 10 + (champ[i] - '0');
  }
  return true;
}

std::string_view Colonnes(std::string_view ligne, std::size_t debut, std::size_t largeur) {
  return debut >= ligne.size() ? std::string_view() : ligne.substr(debut, largeur);
}

}  // namespace

void ChargerLexique(const std::string& dossier) {
  const std::string chemin = dossier + NomFichierLexique;
  errno = 0;
  TFichier fichier(std::fopen(chemin.c_str(), "r"));
  if (!fichier) ErreurFichier(CodeEntreeSortie(errno));
  std::setvbuf(fichier.get(), nullptr, _IOFBF, TailleTamponLecture);

  // The keystream starts from the fixed seed, whatever was drawn before.
  SemerHasard(GraineLexique);
  TFluxBrouillage flux(GenerateurProgramme());
  ListeVerbes.Vider();
  int enregistrements = 0;
  std::string ligne;
  while (LireLigne(fichier.get(), ligne)) {
    for (char& c : ligne) c = static_cast<char>(flux.Debrouiller(static_cast<std::uint8_t>(c)));
    long modele = 0;
    if (!LireNombre(Colonnes(ligne, 0, LargeurModele), modele)) ErreurLigne(enregistrements, 0);
    modele &= 0xFF;  // the model number is stored on 8 bits
    if (modele == 0) continue;
    long numeroLigne = 0;
    if (!LireNombre(Colonnes(ligne, LargeurModele, LargeurNumeroLigne), numeroLigne) ||
        numeroLigne >= NbLignesParametres)
      ErreurLigne(enregistrements, 0);
    const std::string_view infinitif = SansSequenceIncomplete(Colonnes(ligne, DebutInfinitif, LongueurMaxInfinitif));
    if (infinitif.empty()) ErreurLigne(enregistrements, 0);
    ListeVerbes.Ajouter(std::string(infinitif),
                        TRecordVerb::De(static_cast<std::uint32_t>(modele), static_cast<std::uint32_t>(numeroLigne)));
    ++enregistrements;
  }
  fichier.reset();
  if (enregistrements == 0 || ListeVerbes.Count() == 0) ErreurLigne(0, 1);
  ChercherVerbe(VerbeEtre, "être");
  SemerHasardHorloge();
}

void ParamVerbeParIndex(TParamVerbe& param, int index) {
  const TRecordVerb record = ListeVerbes.Record(index);
  DecoderParamVerbe(param, static_cast<int>(record.Ligne()));
  param.Modele = static_cast<TGrpVerbe>(record.Modele());
}

void InfoVerbeParIndex(TInfoVerbe& info, int index) {
  info.Infinitif = ListeVerbes.Infinitif(index);
  ParamVerbeParIndex(info.Param, index);
}

void ChercherVerbe(TInfoVerbe& info, std::string_view infinitif) {
  const int index = ListeVerbes.Rechercher(infinitif);
  if (index >= 0) {
    InfoVerbeParIndex(info, index);
    return;
  }
  info.Infinitif = std::string(infinitif);
  info.Param = TParamVerbe{};
  info.Param.Modele = 7;
  info.Param.TypeAux = taAvoir;
  info.Param.Auxiliaire = auxAvoir;
  info.Param.AccordParPas = apInvarPar;
  info.Param.Personnes = ToutesPersonnes;
  info.Param.TempsSimples = TousTempsSimples;
  info.Param.TempsComposes = TousTempsComposes;
}

bool IndexVerbe(std::string_view infinitif, int& index) {
  index = ListeVerbes.Rechercher(infinitif);
  return index >= 0;
}

bool IndexerGroupes(std::vector<int>& groupe2, std::vector<int>& groupe3) {
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    const auto modele = static_cast<int>(ListeVerbes.Record(i).Modele());
    if (ModelesGroupe2.Contient(modele))
      groupe2.push_back(i);
    else if (ModelesGroupe3.Contient(modele))
      groupe3.push_back(i);
  }
  return true;
}

void IndexerGroupesDuLexique() {
  try {
    IndexGroupe2.clear();
    IndexGroupe3.clear();
    IndexGroupe2.reserve(511);
    IndexGroupe3.reserve(607);
    IndexGroupesValides = IndexerGroupes(IndexGroupe2, IndexGroupe3);
  } catch (const std::bad_alloc&) {
    IndexGroupesValides = false;
  }
}
