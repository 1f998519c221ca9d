// Tables of the third-group models: stem themes, present stems, the stems no cut rule
// gives, the past participles, and the model sets that choose cuts and ending classes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Categories.h"
#include "conjugation/Desinences.h"

enum TTheme : std::uint8_t {
  T_,
  T_ien,
  T_ienn,
  T_eur,
  T_our,
  T_y,
  T_ier,
  T_iGr,
  T_er,
  T_Coi,
  T_Coiv,
  T_eu,
  T_euv,
  T_uiss,
  T_eul,
  T_r,
  T_d,
  T_euill,
  T_oi,
  T_oiv,
  T_i,
  T_u,
  T_ch,
  T_ud,
  T_ill,
  T_oy,
  T_ied,
  T_ey,
  T_iG,
  T_n,
  T_gn,
  T_qu,
  T_e,
  T_ss,
  T_s,
  T_Ac,
  T_v,
  T_iss,
  T_lv,
  T_l,
  T_C,
  T_iend,
  T_uv,
  T_ant,
  T_is,
  T_A,
  T_iA,
  T_ie
};
extern const std::array<std::string_view, 48> TextesThemes;

// A stem: the infinitive without its last `Coupe` characters, then the theme's text.
struct TCoupeTheme {
  std::uint8_t Coupe;
  TTheme Theme;
};

// Stems of the present: A (je, tu, il), B (nous, vous), C (ils). A cut of 0 for B or C
// means "as A"; a cut of 0 for A keeps the whole infinitive (models without a present).
struct TRecPre {
  std::uint8_t Modele;
  TCoupeTheme A, B, C;
};
extern const std::array<TRecPre, 87> RadicauxPresent;  // models 25..111 in order
const TRecPre& RadicauxDuModele(int modele);

// Stems that no cut rule gives; their cuts count bytes of the infinitive.
struct TRecExc {
  std::uint8_t Modele;
  std::uint8_t Coupe;
  TTheme Theme;
};
extern const std::array<TRecExc, 13> ExceptionsPasseSimple;
extern const std::array<TRecExc, 16> ExceptionsFutur;
template <std::size_t N>
std::optional<TRecExc> ExceptionDuModele(const std::array<TRecExc, N>& table, int modele) {
  for (const TRecExc& e : table)
    if (e.Modele == modele) return e;
  return std::nullopt;
}

// Past participles given by a cut and an ending.
struct TRecPP {
  std::uint8_t Modele;
  std::uint8_t Coupe;
  TDesParPas Desinence;
};
extern const std::array<TRecPP, 22> ParticipesPasses;

extern const TGrpVerbSet PasseSimpleCoupe2;
extern const TGrpVerbSet PasseSimpleCoupe3;
extern const TGrpVerbSet PasseSimpleCoupe4;
extern const TGrpVerbSet PasseSimpleCoupe5;
extern const TGrpVerbSet PasseSimpleCoupe6;
extern const TGrpVerbSet PasseSimpleClasse1;
extern const TGrpVerbSet PasseSimpleClasse3;
extern const TGrpVerbSet FuturClasse1;
extern const TGrpVerbSet FuturClasse2;
extern const TGrpVerbSet ParticipeParTable;
extern const TGrpVerbSet ParticipeRetouche;
