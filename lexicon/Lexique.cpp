// Loading of verbe00.dat, the sorted verb list and its lookups.
#include "lexicon/Lexique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

#include "base/Brouillage.h"
#include "base/Hasard.h"
#include "base/Texte.h"
#include "base/TexteLocale.h"

// Message templates for the thrown exceptions: ErreurFichier picks one of the first six by its
// code, and ErreurLigne always uses the last, with the record count and an error number.
const char* const rsfilenotfind = "Le fichier de données est introuvable.(%d)";
const char* const rsdirnotfind = "Chemin d'accès introuvable. (%d)";
const char* const rstoomuchfile = "Trop de fichiers ouverts. (%d)";
const char* const rsfileaccessdenied = "Accès au fichier refusé. (%d)";
const char* const rserrorfile = "Erreur (%d) sur fichiers.";
const char* const rsunknownerrorfile = "Erreur d'entrée-sortie inconnue. (%d)";
const char* const rsbadlinefile = "Unité LstVerbe, Enregistrement %d erroné : erreur %d";

// Filled by ChargerLexique, which also sets VerbeEtre; IndexerGroupesDuLexique fills the two group
// indexes and their flag.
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

// Adding drops both hash indexes and the sorted flag, so lookups fall back to a linear scan until
// Trier runs again.
void TListeVerbes::Ajouter(std::string infinitif, TRecordVerb record) {
  elements_.push_back({std::move(infinitif), record});
  exacts_.Vider();
  avantParentheses_.Vider();
  triee_ = false;
}

namespace {

bool AvantEnFrancais(const std::string& a, const std::string& b) { return ComparerFrancais(a, b) < 0; }

}  // namespace

// Run once after loading; Rechercher's bisection and both hash indexes exist only after this.
void TListeVerbes::Trier() {
  // The lexicon writer stores the lines in this order: checking it costs far less than sorting.
  const auto avant = [](const TElement& a, const TElement& b) { return AvantEnFrancais(a.Infinitif, b.Infinitif); };
  // A stable sort keeps entries that collate as equal in file order, so each entry's position
  // among its equals matches the file.
  if (!std::is_sorted(elements_.begin(), elements_.end(), avant))
    std::stable_sort(elements_.begin(), elements_.end(), avant);
  exacts_.Vider();
  // Reserver must come before the first Ajouter; with indices added in ascending order, a
  // duplicate spelling keeps its first index.
  exacts_.Reserver(elements_.size());
  for (std::size_t i = 0; i < elements_.size(); ++i) exacts_.Ajouter(elements_[i].Infinitif, static_cast<int>(i));
  avantParentheses_.Vider();
  avantParentheses_.Reserver(elements_.size());
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const std::string_view infinitif = elements_[i].Infinitif;
    // For "laver (se)" the last " (" is at 5, so "laver" is indexed; an entry without ")" at its
    // end or without " (" adds nothing.
    const std::size_t parenthese = infinitif.rfind(" (");
    if (infinitif.ends_with(')') && parenthese != std::string_view::npos)
      avantParentheses_.Ajouter(infinitif.substr(0, parenthese), static_cast<int>(i));
  }
  triee_ = true;
}

// The exact index answers texts spelt as listed; otherwise the collation decides, by linear scan
// before sorting and by bisection after.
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
  // lower_bound only gives the first entry not before the text, so equality must still be checked;
  // past the end means not found.
  return trouve != elements_.end() && egal(*trouve) ? static_cast<int>(trouve - elements_.begin()) : -1;
}

bool TListeVerbes::PeutPrecederParentheses(std::string_view texte) const {
  // Before sorting the index is empty, so true is returned and callers cannot skip a lookup.
  return !triee_ || avantParentheses_.Chercher(texte) >= 0;
}

int TListeVerbes::RechercherExact(std::string_view texte) const {
  if (triee_) return exacts_.Chercher(texte);
  const auto trouve =
      std::find_if(elements_.begin(), elements_.end(), [&](const TElement& e) { return e.Infinitif == texte; });
  return trouve == elements_.end() ? -1 : static_cast<int>(trouve - elements_.begin());
}

// Codes 2 to 5 come from CodeEntreeSortie, 1000 is CodeFichierSpecial; any other code gets the
// unknown-error message with its number. Always throws.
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

// Closes the stream when a TFichier goes out of scope, including when a loading error throws.
struct FermerFichier {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFichier = std::unique_ptr<std::FILE, FermerFichier>;

// Reads the next line without its end; false at end of file. Bytes beyond the 60th are
// dropped (`coupee` tells); a carriage return before the line feed is tolerated.
bool LireLigne(std::FILE* fichier, std::string& ligne, bool& coupee) {
  // At most 61 bytes are kept, one past the limit, so that a 60-byte line followed by "\r\n" is
  // not marked as cut once the carriage return is removed.
  ligne.clear();
  bool lu = false;
  int c;
  while ((c = getc_unlocked(fichier)) != EOF) {
    // Any byte read, even a lone line feed, makes the line count, so an empty line returns true
    // and a last line without a line feed is still returned.
    lu = true;
    if (c == '\n') break;
    if (ligne.size() <= LongueurMaxLigneLexique) ligne += static_cast<char>(c);
  }
  // A read error throws instead of passing for the end of the file.
  if (std::ferror(fichier)) ErreurFichier(CodeEntreeSortie(errno));
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  // A 65-byte line keeps 61 bytes, is marked as cut and shrinks to 60.
  coupee = ligne.size() > LongueurMaxLigneLexique;
  if (coupee) ligne.resize(LongueurMaxLigneLexique);
  return lu;
}

std::string_view Colonnes(std::string_view ligne, std::size_t debut, std::size_t largeur) {
  // A line shorter than the start gives an empty field; substr trims the width to what is left.
  return debut >= ligne.size() ? std::string_view() : ligne.substr(debut, largeur);
}

bool ModeleExiste(std::uint32_t modele) {
  const auto m = static_cast<int>(modele);
  return ModelesGroupe1.Contient(m) || ModelesGroupe2.Contient(m) || ModelesGroupe3.Contient(m);
}

// Opens without waiting (a FIFO would block the start-up) and refuses what is not a
// regular file: a device such as /dev/zero never ends.
TFichier OuvrirLexique(const std::string& chemin) {
  errno = 0;
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) ErreurFichier(CodeEntreeSortie(errno));
  struct stat etat {};
  // A directory gives the system's EISDIR number through the default case, and any other
  // non-regular file gives 1000.
  const int code = ::fstat(fd, &etat) != 0  ? CodeEntreeSortie(errno)
                   : S_ISDIR(etat.st_mode)  ? CodeEntreeSortie(EISDIR)
                   : !S_ISREG(etat.st_mode) ? CodeFichierSpecial
                                            : 0;
  if (code != 0) {
    ::close(fd);
    ErreurFichier(code);
  }
  TFichier fichier(::fdopen(fd, "r"));
  if (!fichier) {
    // errno is saved first because close may change it.
    const int erreur = errno;
    ::close(fd);
    ErreurFichier(CodeEntreeSortie(erreur));
  }
  return fichier;
}

}  // namespace

void ChargerLexique(const std::string& dossier) {
  TFichier fichier = OuvrirLexique(dossier + NomFichierLexique);
  std::setvbuf(fichier.get(), nullptr, _IOFBF, TailleTamponLecture);

  // The keystream starts from the fixed seed, whatever was drawn before.
  SemerHasard(GraineLexique);
  // Built after the seeding so that the keystream starts at the seed.
  TFluxBrouillage flux(GenerateurProgramme());
  ListeVerbes.Vider();
  int enregistrements = 0;
  bool controleLu = false;
  TControleLexique attendu, lu;
  std::string ligne;
  bool coupee = false;
  while (LireLigne(fichier.get(), ligne, coupee)) {
    // Every byte kept, check line included, goes through the stream in file order before any field
    // is read.
    for (char& c : ligne) c = static_cast<char>(flux.Debrouiller(static_cast<std::uint8_t>(c)));
    std::uint32_t modele = 0;
    if (!LireModeleLexique(ligne, modele)) ErreurLigne(enregistrements, ErreurEnregistrement);
    // Model-0 lines are skipped; a second check line or one not written exactly as LigneControle
    // writes it is damage.
    if (modele == 0) {
      if (EstLigneControle(ligne)) {
        if (controleLu || !LireLigneControle(ligne, attendu)) ErreurLigne(enregistrements, ErreurControle);
        controleLu = true;
      }
      continue;
    }
    // A verb before the check line is refused, so the expected count and CRC are known before any
    // verb is counted.
    if (!controleLu) ErreurLigne(enregistrements, ErreurControle);
    long numeroLigne = 0;
    // The row number has only digits, so it cannot be negative; it must stay below
    // NbLignesParametres.
    if (!ModeleExiste(modele) || !LireNombreLexique(Colonnes(ligne, LargeurModele, LargeurNumeroLigne), numeroLigne) ||
        numeroLigne >= NbLignesParametres)
      ErreurLigne(enregistrements, ErreurEnregistrement);
    // Only the 60-byte cut may leave a letter unfinished; anything else that is not UTF-8, or a
    // control character, is damage.
    std::string_view infinitif = Colonnes(ligne, DebutInfinitif, LongueurMaxInfinitif);
    // Only a cut line may lose a trailing incomplete UTF-8 sequence.
    if (coupee) infinitif = SansSequenceIncomplete(infinitif);
    if (infinitif.empty() || ContientControleOuOctetInvalide(infinitif))
      ErreurLigne(enregistrements, ErreurEnregistrement);
    // The CRC covers the whole unscrambled line, model and row columns included.
    lu.Ajouter(ligne);
    ListeVerbes.Ajouter(std::string(infinitif), TRecordVerb::De(modele, static_cast<std::uint32_t>(numeroLigne)));
    ++enregistrements;
  }
  fichier.reset();
  if (enregistrements == 0 || ListeVerbes.Count() == 0) ErreurLigne(0, ErreurLexiqueVide);
  // A count or CRC that differs from the check line refuses the whole file.
  if (!(lu == attendu)) ErreurLigne(enregistrements, ErreurControle);
  // If "être" is missing, VerbeEtre gets ChercherVerbe's fallback record.
  ChercherVerbe(VerbeEtre, "être");
  // Reseeds from the clock so that later draws do not follow the fixed lexicon seed.
  SemerHasardHorloge();
}

void ParamVerbeParIndex(TParamVerbe& param, int index) {
  const TRecordVerb record = ListeVerbes.Record(index);
  // The model comes from the record, not from the decoded parameter row.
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
  // Unknown texts get a fallback record with model 7, avoir, and every person and tense.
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
    // A model in both groups counts as group 2; models in neither are skipped. The vectors are
    // appended to, not cleared.
    if (ModelesGroupe2.Contient(modele))
      groupe2.push_back(i);
    else if (ModelesGroupe3.Contient(modele))
      groupe3.push_back(i);
  }
  return true;
}

void IndexerGroupesDuLexique() {
  // A bad_alloc from reserve or push_back leaves the flag false, and the indexes may hold part of
  // the list.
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
