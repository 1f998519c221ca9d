// What the mood and global windows show: the sentence form they hold, which boxes and
// tenses each mood shows, the lines of a memo with the alternative spellings, the packing
// of the imperative and the participle, the status texts and the global window's groups.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "conjugation/FlechirVerbe.h"

// The sentence form the copy of the table holds; shared by both windows.
extern TForme FormeAffichee;
// The information box has been filled for the verb shown; cleared before each showing.
extern bool InfoVerbeRemplie;

using TLignesMemo = std::array<std::string, NbPersonnes>;

inline constexpr int NbBoitesMode = 8;
// The mood window: gpTemps1..4 in the left column hold memTemps1, 3, 5, 7; gpTemps5..8 on
// the right hold memTemps2, 4, 6, 8.
struct TModeAffiche {
  std::array<std::optional<TTemps>, NbBoitesMode> Memos;  // memTemps1..8; none: box hidden
  const char* Legende5;                                   // caption of gpTemps5
  const char* Legende6;                                   // of gpTemps6; nullptr: unchanged
};
extern const std::array<TModeAffiche, NbModes> ModesAffiches;
extern const std::array<const char*, NbBoitesMode> LegendesBoitesMode;  // design captions
// The box (0..7) that holds memo k (0..7).
int BoiteDuMemo(int memo);

// The memo of a tense from the copy (RemplirMemo): je, tu, il, then nous, vous, ils in the
// standard order, else ils, nous, vous.
TLignesMemo LignesMemo(const tTableVbCnj& copie, TTemps t);
// On the present of the indicative: je peux /je puis, il éclot /il éclôt.
void AjouterVariantesPresent(const tTableVbCnj& copie, TLignesMemo& lignes);
// On the imperative of vouloir: veux /veuille, voulons /veuillons, voulez /veuillez.
void AjouterVariantesImperatif(TLignesMemo& lignes);
// The imperative's tu, nous and vous on the first three lines.
void TasserImperatif(TLignesMemo& lignes);
// The compound participle right after the four agreeing forms.
void RemonterParticipeCompose(TLignesMemo& lignes);
// The hint of an infinitive memo: its first four lines, in the passive for both tenses and
// in the pronominal voice for the past; empty otherwise.
std::string IndiceInfinitif(const TLignesMemo& lignes, TTemps t, TVoix voix);

// The four panels of the mood window's status bar.
std::array<std::string, 4> TextesStatut(TMode mode);

// The global window: each mood group, its caption and its tenses with their labels.
struct TMemoGlobal {
  std::string_view Nom;
  std::string_view Legende;
  TTemps Temps;
};
struct TGroupeGlobal {
  std::string_view Nom;
  TMode Mode;
  std::array<std::optional<TMemoGlobal>, 8> Memos;
};
extern const std::array<TGroupeGlobal, NbModes> GroupesGlobaux;
// The lines of one memo of the global window, as AfficherTout fills it.
TLignesMemo LignesGlobales(const tTableVbCnj& copie, TTemps t);
