// Ending tables of the simple tenses: one row of six endings (je .. ils) per ending class.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/Categories.h"

enum TGroupeVb : std::uint8_t { Gr1, Gr2, Gr3, Gr3_1, Gr3_2, Gr3_3, Gr3_4, Gr3_5 };
inline constexpr int NbGroupesVb = 8;

using TDesinences = std::array<std::string_view, NbPersonnes>;
using TTbDes = std::array<TDesinences, NbGroupesVb>;

extern const TTbDes DesinencesPresent;
extern const TTbDes DesinencesImparfait;
extern const TTbDes DesinencesPasseSimple;
extern const TTbDes DesinencesFutur;
extern const TTbDes DesinencesConditionnel;
extern const TTbDes DesinencesSubjonctifPresent;
extern const TTbDes DesinencesSubjonctifImparfait;

// Past participle endings.
enum TDesParPas : std::uint8_t { P_, P_A, P_i, P_u, P_uC, P_s, P_t, P_is, P_ort, P_ert, P_su };
extern const std::array<std::string_view, 11> TextesDesParPas;
inline constexpr std::string_view DesinenceParticipePresent = "ant";
