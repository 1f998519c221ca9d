// The settings file "tarnel64_lug.svg": its records, byte layout, checksum, reading and
// writing, the defaults, and the screen-width rule that limits the display mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/Couleur.h"

enum TDisplayConjugation : std::uint8_t { dcTense, dcMode, dcGlobal };
enum TThemeModeAp : std::uint8_t { tmaLight, tmaDark };
enum THelpViewer : std::uint8_t { hvLHelpViewer, hvKCHMViewer, hvNoViewer };
enum TScreenSize : std::uint8_t { ss640, ss800, ss1024, ss1280 };

struct TParamGeneral {
  bool EnregistrerPosition = false;
  bool EnregistrerRecherche = false;
  bool EnregistrerTestCl = false;
  bool EnregistrerTestId = false;
  bool EnregistrerTestCn = false;
  bool EnregistrerTestAc = false;
  bool RectifOrtho = false;
  TDisplayConjugation Affichage = dcTense;
  bool operator==(const TParamGeneral&) const = default;
};

struct TParamDivers {
  bool CaracteresSpeciaux = false;
  TThemeModeAp Theme = tmaLight;
  THelpViewer LecteurAide = hvLHelpViewer;
  bool operator==(const TParamDivers&) const = default;
};

// The placement record keeps the layout of the Windows structure of the same name; only the
// length and the normal position's left and top are used, the rest travels unchanged.
struct TWindowPlacement {
  std::uint32_t Longueur = 0;
  std::uint32_t Drapeaux = 0;
  std::uint32_t CommandeAffichage = 0;
  std::int32_t MinimiseX = 0, MinimiseY = 0;
  std::int32_t MaximiseX = 0, MaximiseY = 0;
  std::int32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  bool operator==(const TWindowPlacement&) const = default;
};

inline constexpr std::uint32_t LongueurWindowPlacement = 44;
inline constexpr std::size_t TailleFichierParametres = 859;
inline constexpr const char* NomFichierParametres = "tarnel64_lug.svg";

extern TParamGeneral ParamGeneral;
extern TParamDivers ParamDivers;
extern TWindowPlacement WindowPlacement;
extern std::string FichierParametres;  // full path
extern std::string CheminKchmviewer;   // chosen in the preferences; empty: none
extern bool AfficherCaracteres;        // the special-character setting in force
extern bool ThemeSombre;
// The help viewer in use, and the one the preferences show and the file keeps.
extern THelpViewer LecteurAideActif;
extern THelpViewer LecteurAideChoisi;

extern const char* const rsbadlengthwnd;
extern const char* const rsmessfileerror;
extern const char* const rsmessoutofmemory;
extern const char* const rsmessunknownerror;

// Receives the French message of a failed read or write (the program's message box).
using TSignalerErreur = std::function<void(const std::string& message)>;

// The stored checksum of a file content: the complement of zlib's CRC-32 of the content
// whose first four bytes count as zero.
std::uint32_t SommeControleParametres(std::string_view contenu);
// The whole file as EcrireParametres writes it, checksum included.
std::string EncoderParametres();
// Reads a file content into the records; true when it is valid (checksum, test record
// order). A content shorter than the fixed part is invalid and leaves the records alone.
bool DecoderParametres(std::string_view contenu);

// Sets FichierParametres for the program's folder (ending with its separator).
void DefinirFichierParametres(const std::string& dossierProgramme);
// False, silently, when the file does not exist; false with a message when it cannot be read.
bool LireParametres(const TSignalerErreur& signaler);
// Writes through a temporary file renamed over the old one, so a failure keeps the old file.
// A symbolic link in the file's place is followed: the file it points to is written.
bool EcrireParametres(const TSignalerErreur& signaler);

// What the main window does with the reading's result, except moving itself: defaults when
// the file was not valid, else the saving flags and the screen's limits on the display mode.
void InstallerParametres(bool valides, TScreenSize ecran, bool themeSombre);

TScreenSize ClasseEcran(int largeurPixels);
// Mode needs at least an 800-pixel screen, global 1024.
TDisplayConjugation AffichageAdmis(TDisplayConjugation affichage, TScreenSize ecran);
// A saved left and top edge move the main window only when both lie on the screen.
bool PositionSurEcran(int gauche, int haut, int largeurEcran, int hauteurEcran);

// True when the window text is brighter than the window background.
bool DetecterThemeSombre(TCouleurRvb texte, TCouleurRvb fond);
