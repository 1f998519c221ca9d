// The settings file: byte layout, checksum, reading, safe writing and defaults.
#include "app/FichierParametres.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "base/Orthographe.h"
#include "base/Texte.h"
#include "exercises/OptionsExercice.h"
#include "lexicon/Lexique.h"
#include "search/ParamGrep.h"

// The records live as globals: DecoderParametres fills them, EncoderParametres reads them and
// InstallerParametres adjusts them after a read.
TParamGeneral ParamGeneral;
TParamDivers ParamDivers;
TWindowPlacement WindowPlacement;
// Empty until DefinirFichierParametres runs; LireParametres and EcrireParametres use it as it
// stands.
std::string FichierParametres;
std::string CheminKchmviewer;
bool AfficherCaracteres = false;
bool ThemeSombre = false;
// Reading changes this only when the file names the KCHMViewer viewer; InstallerParametres puts it
// back to LHelpViewer when the file is invalid.
THelpViewer LecteurAideActif = hvLHelpViewer;
THelpViewer LecteurAideChoisi = hvLHelpViewer;

const char* const rsbadlengthwnd = "Erreur interne WindowPlacement (Longueur)";
const char* const rsmessfileerror = "Erreur fichier. Code : %d";
const char* const rsmessoutofmemory = "Espace mémoire saturé";
const char* const rsmessunknownerror = "Erreur inconnue. Code : %d";

namespace {

// Ends every message that AvecMessages sends.
constexpr const char* SuffixeMessage = " (CFG).";
constexpr int CodeErreurInconnue = 1217;
// Width of the search text slot: a length byte comes first, then exactly 255 bytes, padded with
// blanks.
constexpr std::size_t TailleTexteRecherche = 255;
// Written after the checksum slot; DecoderParametres skips these bytes without comparing them.
constexpr std::array<std::uint8_t, 4> Marqueur = {3, 'Q', 'V', 'X'};

// The four exercise records in file order, each with the kind it must start with.
struct TEmplacementTest {
  // The global record that is read and written in this slot.
  TParamTest* Record;
  // The kind byte that this slot must hold for the file to count as valid.
  TOptionTest Type;
  // The ParamGeneral flag that says whether the record is kept; InstallerParametres resets the
  // record to its default when the flag is false.
  bool TParamGeneral::*Enregistrer;
};
// The order here is the file order: four records of 120 bytes each, written and read one after the
// other.
const std::array<TEmplacementTest, 4> RecordsTest = {{
    {&ParamTestClasser, otCl, &TParamGeneral::EnregistrerTestCl},
    {&ParamTestIdentifier, otId, &TParamGeneral::EnregistrerTestId},
    {&ParamTestConjuguer, otCn, &TParamGeneral::EnregistrerTestCn},
    {&ParamTestAccorder, otAc, &TParamGeneral::EnregistrerTestAc},
}};

// An input/output fault carrying its code for the message.
struct TErreurFichier {
  // Thrown by the input and output helpers with a value from CodeEntreeSortie; AvecMessages turns
  // it into the file-error message.
  int Code;
};

// Builds the file in memory with every multi-byte value little-endian: Mot32(0x01020304) appends
// 04 03 02 01.
class TEcrivain {
 public:
  void Octet(std::uint8_t v) { octets_.push_back(static_cast<char>(v)); }
  void Booleen(bool v) { Octet(v ? 1 : 0); }
  void Zeros(std::size_t n) { octets_.append(n, '\0'); }
  void Mot16(std::uint16_t v) {
    for (int i = 0; i < 2; ++i) Octet(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void Mot32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) Octet(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void Entier32(std::int32_t v) { Mot32(static_cast<std::uint32_t>(v)); }
  // A 256-element set takes 32 bytes: element n is bit n%8 of byte n/8, so element 10 is bit 2 of
  // byte 1.
  void Ensemble(const std::bitset<256>& bits) {
    for (std::size_t octet = 0; octet < 32; ++octet) {
      std::uint8_t v = 0;
      for (std::size_t b = 0; b < 8; ++b)
        if (bits.test(octet * 8 + b)) v |= static_cast<std::uint8_t>(1u << b);
      Octet(v);
    }
  }
  // Mutable access lets callers append raw text and patch the checksum slot in place.
  std::string& Octets() { return octets_; }

 private:
  std::string octets_;
};

// Reads the same little-endian layout, with no bounds check. The caller must hold enough bytes,
// and DecoderParametres ensures this by refusing anything shorter than the fixed part of 859
// bytes.
class TLecteur {
 public:
  explicit TLecteur(std::string_view octets) : octets_(octets) {}
  std::uint8_t Octet() { return static_cast<std::uint8_t>(octets_[position_++]); }
  bool Booleen() { return Octet() != 0; }
  void Sauter(std::size_t n) { position_ += n; }
  std::uint16_t Mot16() {
    std::uint16_t v = 0;
    for (int i = 0; i < 2; ++i) v |= static_cast<std::uint16_t>(Octet() << (8 * i));
    return v;
  }
  std::uint32_t Mot32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Octet()) << (8 * i);
    return v;
  }
  std::int32_t Entier32() { return static_cast<std::int32_t>(Mot32()); }
  std::bitset<256> Ensemble() {
    std::bitset<256> bits;
    for (std::size_t octet = 0; octet < 32; ++octet) {
      const std::uint8_t v = Octet();
      for (std::size_t b = 0; b < 8; ++b)
        if (v & (1u << b)) bits.set(octet * 8 + b);
    }
    return bits;
  }
  // An enumeration ordinal; one past its last value falls back to the default, so a
  // hand-edited file can never hand an impossible value to a window.
  template <typename E>
  E Enumeration(E dernier, E defaut) {
    const std::uint8_t v = Octet();
    // Example: with dernier = dcGlobal (2), a stored 3 gives the default.
    return v <= static_cast<std::uint8_t>(dernier) ? static_cast<E>(v) : defaut;
  }
  // The unread bytes, used for the search text and for the viewer path after the fixed part.
  std::string_view Reste() const { return octets_.substr(position_); }

 private:
  std::string_view octets_;
  std::size_t position_ = 0;
};

// Takes 312 bytes: the length, the 255-byte text, the 32-byte group set, two 32-bit attribute
// masks, two criteria bytes, 2 zero bytes, two frequencies and 4 zero bytes.
void EcrireGrep(TEcrivain& e, const TParamGrep& g) {
  const std::string_view texte = CouperOctets(g.FormeRecherchee, TailleTexteRecherche);
  // The length byte counts bytes of the cut text, not characters; the padding fills the slot to
  // exactly 255 bytes.
  e.Octet(static_cast<std::uint8_t>(texte.size()));
  e.Octets() += texte;
  e.Octets().append(TailleTexteRecherche - texte.size(), ' ');
  e.Ensemble(g.GroupesRecherches);
  e.Mot32(g.AttributsRequis);
  e.Mot32(g.AttributsExclus);
  e.Octet(g.CritereAccordPP);
  e.Octet(g.CritereAuxiliaire);
  e.Zeros(2);
  e.Mot32(g.FrequenceRequise);
  e.Mot32(g.FrequenceExclue);
  e.Zeros(4);
}

TParamGrep LireGrep(TLecteur& l) {
  TParamGrep g;
  const std::size_t longueur = l.Octet();
  const std::string_view reste = l.Reste();
  // The text is the first `longueur` bytes after the length byte, passed through
  // SansSequenceIncomplete. The next line skips the whole 255-byte slot whatever the length was.
  g.FormeRecherchee = std::string(SansSequenceIncomplete(reste.substr(0, longueur)));
  l.Sauter(TailleTexteRecherche);
  g.GroupesRecherches = l.Ensemble();
  g.AttributsRequis = l.Mot32();
  g.AttributsExclus = l.Mot32();
  // An out-of-range criterion byte takes its value from CriteresParDefaut.
  g.CritereAccordPP = l.Enumeration(gacpIndifferent, CriteresParDefaut.CritereAccordPP);
  g.CritereAuxiliaire = l.Enumeration(gauxAvoirOuEtre, CriteresParDefaut.CritereAuxiliaire);
  l.Sauter(2);
  g.FrequenceRequise = l.Mot32();
  g.FrequenceExclue = l.Mot32();
  l.Sauter(4);
  return g;
}

// Takes 120 bytes: the kind, a zero byte, four 16-bit masks, the person option and the persons,
// the modified-verbs flag, 3 zero bytes, three 32-byte model sets and two frequencies.
void EcrireTest(TEcrivain& e, const TParamTest& t) {
  e.Octet(t.TypeTest);
  e.Zeros(1);
  e.Mot16(t.Groupes);
  e.Mot16(t.Modes);
  e.Mot16(t.TempsSimplesTest);
  e.Mot16(t.TempsComposesTest);
  e.Octet(t.OptionPersonne);
  e.Octet(t.PersonnesTest);
  e.Booleen(t.VerbesModifies);
  e.Zeros(3);
  for (const TGrpVerbSet* modeles : {&t.ModelesChoisis1, &t.ModelesChoisis2, &t.ModelesChoisis3})
    e.Ensemble(modeles->Bits());
  e.Mot32(t.FrequenceRequise);
  e.Mot32(t.FrequenceExclue);
}

// The kind byte is kept raw: an unknown kind is what makes the file invalid.
std::uint8_t LireTest(TLecteur& l, TParamTest& t) {
  const std::uint8_t type = l.Octet();
  // An unknown kind still gives the record a usable kind (otId), while the raw byte is returned so
  // the caller can reject the file.
  t.TypeTest = type <= otAc ? static_cast<TOptionTest>(type) : otId;
  l.Sauter(1);
  t.Groupes = l.Mot16();
  t.Modes = l.Mot16();
  t.TempsSimplesTest = l.Mot16();
  t.TempsComposesTest = l.Mot16();
  t.OptionPersonne = l.Enumeration(opAllPersC, opAllPers);
  t.PersonnesTest = l.Octet();
  t.VerbesModifies = l.Booleen();
  l.Sauter(3);
  for (TGrpVerbSet* modeles : {&t.ModelesChoisis1, &t.ModelesChoisis2, &t.ModelesChoisis3}) {
    const std::bitset<256> bits = l.Ensemble();
    *modeles = TGrpVerbSet{};
    for (int m = 0; m < 256; ++m)
      if (bits.test(static_cast<std::size_t>(m))) modeles->Inclure(m);
  }
  t.FrequenceRequise = l.Mot32();
  t.FrequenceExclue = l.Mot32();
  return type;
}

// Takes 44 bytes, three words and then eight signed values, which matches LongueurWindowPlacement.
void EcrirePlacement(TEcrivain& e, const TWindowPlacement& p) {
  e.Mot32(p.Longueur);
  e.Mot32(p.Drapeaux);
  e.Mot32(p.CommandeAffichage);
  for (std::int32_t v : {p.MinimiseX, p.MinimiseY, p.MaximiseX, p.MaximiseY, p.Gauche, p.Haut, p.Droite, p.Bas})
    e.Entier32(v);
}

TWindowPlacement LirePlacement(TLecteur& l) {
  TWindowPlacement p;
  p.Longueur = l.Mot32();
  p.Drapeaux = l.Mot32();
  p.CommandeAffichage = l.Mot32();
  for (std::int32_t* v :
       {&p.MinimiseX, &p.MinimiseY, &p.MaximiseX, &p.MaximiseY, &p.Gauche, &p.Haut, &p.Droite, &p.Bas})
    *v = l.Entier32();
  return p;
}

// A path is stored only for the KCHMViewer viewer with a non-empty path; otherwise the file ends
// at the fixed part.
bool CheminStocke() { return ParamDivers.LecteurAide == hvKCHMViewer && !CheminKchmviewer.empty(); }

// More than any file the program writes (the fixed part and a path): a device such as
// /dev/zero, where the file should be, is not read without end.
constexpr std::size_t TailleMaxLue = 65536;

std::string ContenuFichier(const std::string& chemin) {
  // Without waiting: a FIFO in the file's place reads as empty instead of blocking the start.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw TErreurFichier{CodeEntreeSortie(errno)};
  std::string contenu;
  std::array<char, 4096> tampon;
  // Reading stops at TailleMaxLue, so the result holds at most 65536 bytes and anything beyond is
  // left unread.
  while (contenu.size() < TailleMaxLue) {
    const ssize_t lus = ::read(fd, tampon.data(), std::min(tampon.size(), TailleMaxLue - contenu.size()));
    if (lus < 0) {
      const int erreur = errno;
      ::close(fd);
      throw TErreurFichier{CodeEntreeSortie(erreur)};
    }
    // A read of zero bytes ends the loop.
    if (lus == 0) break;
    contenu.append(tampon.data(), static_cast<std::size_t>(lus));
  }
  ::close(fd);
  return contenu;
}

// Writes the whole content; the system error, or 0.
int EcrireTout(int fd, std::string_view contenu) {
  // Short writes resume where they stopped and an interrupted call is retried. A write of zero
  // bytes is reported as EIO, so the loop cannot spin.
  while (!contenu.empty()) {
    const ssize_t n = ::write(fd, contenu.data(), contenu.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    contenu.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Writes the whole content to a fresh file beside the old one, flushes it to disk and
// renames it over the old one: at every moment one complete file exists. The new file
// keeps the old one's permissions.
void RemplacerFichier(const std::string& chemin, const std::string& contenu) {
  struct stat ancien {};
  // Keeps only the permission bits of the old file (st_mode & 07777); uses 0644 when there is no
  // old file to stat.
  const mode_t droits = ::stat(chemin.c_str(), &ancien) == 0 ? (ancien.st_mode & 07777) : 0644;
  std::string modele = chemin + ".XXXXXX";
  // mkostemp replaces the six X with a unique name in the same folder, so the rename below stays
  // within one file system.
  const int fd = ::mkostemp(modele.data(), O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("création");
  // Closes and deletes the temporary file before throwing, so a failure leaves the old file in
  // place and no stray copy behind.
  auto abandonner = [&](int erreur) {
    ::close(fd);
    ::unlink(modele.c_str());
    throw TErreurFichier{CodeEntreeSortie(erreur)};
  };
  if (const int erreur = EcrireTout(fd, contenu)) abandonner(erreur);
  // The fsync comes before the rename, so the data is on disk before the name moves to it.
  if (::fchmod(fd, droits) != 0 || ::fsync(fd) != 0) abandonner(errno);
  if (::close(fd) != 0) {
    const int erreur = errno;
    ::unlink(modele.c_str());
    throw TErreurFichier{CodeEntreeSortie(erreur)};
  }
  // Only this rename replaces the old file; if it fails, the old file is untouched and the
  // temporary one is removed.
  if (::rename(modele.c_str(), chemin.c_str()) != 0) {
    const int erreur = errno;
    ::unlink(modele.c_str());
    throw TErreurFichier{CodeEntreeSortie(erreur)};
  }
}

// The file a path names once its symbolic links are followed, so that writing updates the
// file a link points to and the link stays. A path that is no link is itself.
std::string CibleDesLiens(const std::string& chemin) {
  constexpr int MaxLiens = 40;  // as the system follows them
  std::filesystem::path p = chemin;
  for (int sauts = 0; sauts < MaxLiens; ++sauts) {
    std::error_code erreur;
    // A path whose check fails, such as one that does not exist, is returned as it is, so a new
    // file is created at that name.
    if (!std::filesystem::is_symlink(p, erreur)) return p.string();
    const std::filesystem::path cible = std::filesystem::read_symlink(p, erreur);
    if (erreur) throw TErreurFichier{CodeEntreeSortie(erreur.value())};
    // A relative target is resolved from the folder of the link itself.
    p = cible.is_absolute() ? cible : p.parent_path() / cible;
  }
  // After 40 links the chain counts as a loop, and ELOOP is reported.
  throw TErreurFichier{CodeEntreeSortie(ELOOP)};
}

// Runs a file operation, turning its faults into the messages of the settings file.
template <typename Operation>
bool AvecMessages(const TSignalerErreur& signaler, Operation operation) {
  // Each outcome other than the operation's own result sends one message and returns false; any
  // other std::exception shows the unknown-error text with code 1217.
  try {
    return operation();
  } catch (const TErreurFichier& e) {
    signaler(Formater(rsmessfileerror, {std::to_string(e.Code)}) + SuffixeMessage);
  } catch (const std::bad_alloc&) {
    signaler(std::string(rsmessoutofmemory) + SuffixeMessage);
  } catch (const std::exception&) {
    signaler(Formater(rsmessunknownerror, {std::to_string(CodeErreurInconnue)}) + SuffixeMessage);
  }
  return false;
}

}  // namespace

// The first four bytes always count as zeros, so a content gets the same sum whether its slot
// holds the placeholder or the stored sum. A 2-byte content counts as 2 zeros.
std::uint32_t SommeControleParametres(std::string_view contenu) {
  constexpr Bytef zeros[4] = {0, 0, 0, 0};
  const std::size_t tete = std::min<std::size_t>(contenu.size(), 4);
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, zeros, static_cast<uInt>(tete));
  if (contenu.size() > tete)
    crc = crc32(crc, reinterpret_cast<const Bytef*>(contenu.data() + tete), static_cast<uInt>(contenu.size() - tete));
  // zlib inverts its result at the end; the file keeps the value before that inversion.
  return ~static_cast<std::uint32_t>(crc);
}

std::string EncoderParametres() {
  TEcrivain e;
  // The checksum slot stays zero for now and is patched at the end.
  e.Mot32(0);
  for (std::uint8_t octet : Marqueur) e.Octet(octet);
  // A reserved word, always zero.
  e.Mot32(0);
  const TParamGeneral& g = ParamGeneral;
  for (bool b : {g.EnregistrerPosition, g.EnregistrerRecherche, g.EnregistrerTestCl, g.EnregistrerTestId,
                 g.EnregistrerTestCn, g.EnregistrerTestAc, g.RectifOrtho})
    e.Booleen(b);
  e.Octet(g.Affichage);
  EcrireGrep(e, CriteresRecherche);
  for (const TEmplacementTest& t : RecordsTest) EcrireTest(e, *t.Record);
  EcrirePlacement(e, WindowPlacement);
  e.Booleen(ParamDivers.CaracteresSpeciaux);
  e.Octet(ParamDivers.Theme);
  e.Octet(ParamDivers.LecteurAide);
  // The path follows the 859-byte fixed part with no length of its own; the reader takes every
  // remaining byte.
  if (CheminStocke()) e.Octets() += CheminKchmviewer;
  std::string& contenu = e.Octets();
  const std::uint32_t somme = SommeControleParametres(contenu);
  // The sum goes into the first four bytes, low byte first, which is the order TLecteur::Mot32
  // reads.
  for (int i = 0; i < 4; ++i) contenu[static_cast<std::size_t>(i)] = static_cast<char>(somme >> (8 * i));
  return std::move(contenu);
}

bool DecoderParametres(std::string_view contenu) {
  // A content that is too short returns false before any record is touched.
  if (contenu.size() < TailleFichierParametres) return false;
  TLecteur l(contenu);
  const std::uint32_t stockee = l.Mot32();
  l.Sauter(8);  // marker and reserved bytes: not checked
  TParamGeneral& g = ParamGeneral;
  // Every field is stored as it is read, and the checksum is only compared at the end. So a
  // content that fails the check has still changed the records.
  for (bool* b : {&g.EnregistrerPosition, &g.EnregistrerRecherche, &g.EnregistrerTestCl, &g.EnregistrerTestId,
                  &g.EnregistrerTestCn, &g.EnregistrerTestAc, &g.RectifOrtho})
    *b = l.Booleen();
  g.Affichage = l.Enumeration(dcGlobal, dcTense);
  CriteresRecherche = LireGrep(l);
  bool ordreValide = true;
  // The call comes before `&&`, so all four records are read even after a wrong kind.
  for (const TEmplacementTest& t : RecordsTest) ordreValide = LireTest(l, *t.Record) == t.Type && ordreValide;
  WindowPlacement = LirePlacement(l);
  ParamDivers.CaracteresSpeciaux = l.Booleen();
  ParamDivers.Theme = l.Enumeration(tmaDark, tmaLight);
  ParamDivers.LecteurAide = l.Enumeration(hvNoViewer, hvLHelpViewer);
  if (ParamDivers.LecteurAide == hvKCHMViewer) {
    // Everything after the fixed part is the path; an empty path leaves the active viewer on
    // LHelpViewer.
    CheminKchmviewer = std::string(l.Reste());
    LecteurAideActif = CheminKchmviewer.empty() ? hvLHelpViewer : hvKCHMViewer;
  }
  // The sum is computed over the whole content, including any stored path.
  return stockee == SommeControleParametres(contenu) && ordreValide;
}

void DefinirFichierParametres(const std::string& dossierProgramme) {
  FichierParametres = dossierProgramme + NomFichierParametres;
}

bool LireParametres(const TSignalerErreur& signaler) {
  // Any failure of access returns false without a message.
  if (::access(FichierParametres.c_str(), F_OK) != 0) return false;
  return AvecMessages(signaler, [] { return DecoderParametres(ContenuFichier(FichierParametres)); });
}

bool EcrireParametres(const TSignalerErreur& signaler) {
  // A zero length means the placement record was never filled; nothing is written and the old file
  // stays.
  if (WindowPlacement.Longueur == 0) {
    signaler(std::string(rsbadlengthwnd) + ".");
    return false;
  }
  return AvecMessages(signaler, [] {
    const std::string cible = CibleDesLiens(FichierParametres);
    // The content is encoded before any file is touched.
    const std::string contenu = EncoderParametres();
    struct stat etat {};
    if (::stat(cible.c_str(), &etat) == 0) {
      // An existing file that cannot be opened for writing stops here with its own code.
      const int fd = ::open(cible.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
      if (fd < 0) throw TErreurFichier{CodeEntreeSortie(errno)};
      // A device (/dev/null to keep nothing) is written as it is: renaming over it would
      // replace the device itself.
      const int erreur = S_ISREG(etat.st_mode) ? 0 : EcrireTout(fd, contenu);
      ::close(fd);
      if (erreur != 0) throw TErreurFichier{CodeEntreeSortie(erreur)};
      if (!S_ISREG(etat.st_mode)) return true;
    }
    // Reached for a regular file or for a path where no file exists yet (which gets mode 0644).
    RemplacerFichier(cible, contenu);
    return true;
  });
}

void InstallerParametres(bool valides, TScreenSize ecran, bool themeSombre) {
  ThemeSombre = themeSombre;
  // An invalid file resets the search and test records, the display mode and the two flags. The
  // saving flags, the placement and ParamDivers keep what was read.
  if (!valides) {
    CriteresRecherche = CriteresParDefaut;
    for (const TEmplacementTest& t : RecordsTest) *t.Record = ParamTestParDefaut(t.Type);
    ParamGeneral.Affichage = dcTense;
    NouvelleOrthographe = false;
    AfficherCaracteres = false;
    LecteurAideActif = hvLHelpViewer;
    return;
  }
  // With saving off, the search criteria go back to their defaults even when the file held others.
  if (!ParamGeneral.EnregistrerRecherche) CriteresRecherche = CriteresParDefaut;
  // A kept record must also suit its exercise: one a window would refuse returns to its default.
  for (const TEmplacementTest& t : RecordsTest)
    if (!(ParamGeneral.*t.Enregistrer) || !RecordConvient(*t.Record)) *t.Record = ParamTestParDefaut(t.Type);
  // For example, a stored global display on an 800-pixel screen becomes mode.
  ParamGeneral.Affichage = AffichageAdmis(ParamGeneral.Affichage, ecran);
  NouvelleOrthographe = ParamGeneral.RectifOrtho;
  AfficherCaracteres = ParamDivers.CaracteresSpeciaux;
}

TScreenSize ClasseEcran(int largeurPixels) {
  // The widths are inclusive upper bounds: 800 gives ss800, 801 gives ss1024, and anything above
  // 1024 gives ss1280.
  if (largeurPixels <= 640) return ss640;
  if (largeurPixels <= 800) return ss800;
  if (largeurPixels <= 1024) return ss1024;
  return ss1280;
}

TDisplayConjugation AffichageAdmis(TDisplayConjugation affichage, TScreenSize ecran) {
  // ss640 always forces tense; ss800 turns global into mode and keeps mode; larger screens keep
  // any mode.
  if (ecran == ss640) return dcTense;
  if (ecran == ss800 && affichage == dcGlobal) return dcMode;
  return affichage;
}

bool PositionSurEcran(int gauche, int haut, int largeurEcran, int hauteurEcran) {
  // The upper bounds are exclusive: on a 1920-wide screen a left edge of 1920 is off screen and
  // 1919 is on it.
  return gauche >= 0 && gauche < largeurEcran && haut >= 0 && haut < hauteurEcran;
}

bool DetecterThemeSombre(TCouleurRvb texte, TCouleurRvb fond) {
  // A weighted brightness: text (200,200,200) gives 200 against a background (30,30,30) giving 30,
  // so it counts as dark.
  auto luminosite = [](TCouleurRvb c) { return 0.3 * c.Rouge + 0.59 * c.Vert + 0.11 * c.Bleu; };
  return luminosite(texte) > luminosite(fond);
}
