// Tables of the third-group models.
#include "conjugation/TroisiemeGroupe.h"

// Indexed by TTheme, so entry k must stay at the enum's position k: T_ is entry 0, the empty text,
// and T_iGr is entry 7, "ièr". A new theme needs an enumerator and a text at the same place, and
// the count 48 raised here and in the header.
const std::array<std::string_view, 48> TextesThemes = {
    "",  "ien",   "ienn", "eur", "our", "y",   "ier", "ièr", "er",  "çoi",  "çoiv", "eu",  "euv", "uiss", "eul", "r",
    "d", "euill", "oi",   "oiv", "i",   "u",   "ch",  "ud",  "ill", "oy",   "ied",  "ey",  "iè",  "n",    "gn",  "qu",
    "e", "ss",    "s",    "éc",  "v",   "iss", "lv",  "l",   "ç",   "iend", "uv",   "ant", "is",  "é",    "ié",  "ie"};

namespace {
// The empty cut. As B or C it means the stem of A; as A it keeps the whole infinitive, as in
// ravoir's A below.
constexpr TCoupeTheme CommeA = {0, T_};
}  // namespace

// Row k holds model 25 + k, which RadicauxDuModele relies on, so rows stay in model order with no
// gap; the 87 rows span models 25 to 111. For aller, A cuts all 5 characters and adds "v", giving
// "v", and B cuts "er", giving "all". For venir, A gives "v" + "ien", B gives "ven" and C gives
// "v" + "ienn".
const std::array<TRecPre, 87> RadicauxPresent = {{
    {25, {5, T_v}, {2, T_}, CommeA},         // aller
    {26, {4, T_ien}, {2, T_}, {4, T_ienn}},  // venir
    {27, {3, T_}, {2, T_}, {2, T_}},         // sentir
    {28, {2, T_}, CommeA, CommeA},           // vêtir
    {29, {2, T_}, CommeA, CommeA},           // courir
    {30, {5, T_eur}, {2, T_}, CommeA},       // mourir
    {31, {2, T_}, CommeA, CommeA},           // ouvrir
    {32, {3, T_}, {2, T_}, CommeA},          // servir
    {33, {4, T_i}, {4, T_is}, {4, T_is}},    // gésir
    {34, {2, T_}, CommeA, CommeA},           // cueillir
    {35, {2, T_}, CommeA, CommeA},           // assaillir
    {36, {1, T_}, {2, T_y}, CommeA},         // fuir
    {37, {4, T_ier}, {2, T_}, {4, T_iGr}},   // conquérir
    {38, {5, T_}, {2, T_}, {2, T_}},         // bouillir
    {39, {1, T_}, {2, T_y}, CommeA},         // prévoir
    {40, {1, T_}, {2, T_y}, CommeA},         // voir
    {41, {1, T_}, {2, T_y}, CommeA},         // pourvoir
    {42, {6, T_Coi}, {3, T_}, {6, T_Coiv}},  // apercevoir
    {43, {6, T_eu}, {3, T_}, {6, T_euv}},    // pouvoir
    {44, {6, T_eu}, {3, T_}, {6, T_eul}},    // vouloir
    {45, {5, T_oi}, {3, T_}, {5, T_oiv}},    // devoir
    {46, {4, T_i}, {3, T_}, {3, T_}},        // savoir
    {47, {5, T_u}, {3, T_}, {3, T_}},        // chaloir
    {48, {4, T_}, {3, T_}, {3, T_}},         // pleuvoir
    {49, {4, T_u}, {3, T_}, {3, T_}},        // valoir
    {50, {4, T_oi}, {4, T_oy}, CommeA},      // asseoir
    {51, {4, T_oi}, {4, T_oy}, CommeA},      // surseoir
    {52, {4, T_ie}, {4, T_A}, {4, T_iA}},    // messeoir
    {53, {6, T_eu}, {3, T_}, {6, T_euv}},    // mouvoir
    {54, {1, T_}, {2, T_y}, {1, T_}},        // choir
    {55, {2, T_}, CommeA, CommeA},           // répondre
    {56, {2, T_}, {3, T_}, {3, T_n}},        // apprendre
    {57, {3, T_}, {4, T_gn}, {4, T_gn}},     // peindre
    {58, {2, T_}, CommeA, CommeA},           // rompre
    {59, {4, T_i}, {4, T_iss}, {4, T_iss}},  // accroître
    {60, {2, T_}, {3, T_qu}, {3, T_qu}},     // vaincre
    {61, {2, T_}, {2, T_s}, {4, T_}},        // faire
    {62, {2, T_}, {3, T_y}, CommeA},         // distraire
    {63, {2, T_}, {2, T_s}, {2, T_s}},       // plaire
    {64, {3, T_}, {2, T_}, {2, T_}},         // mettre
    {65, {3, T_}, {2, T_}, {2, T_}},         // battre
    {66, {3, T_}, {2, T_}, {2, T_}},         // suivre
    {67, {3, T_}, {2, T_}, {2, T_}},         // vivre
    {68, {2, T_}, {2, T_s}, {2, T_s}},       // confire
    {69, {2, T_}, {2, T_s}, {2, T_s}},       // dire
    {70, {2, T_}, {2, T_s}, {2, T_s}},       // lire
    {71, {2, T_}, {2, T_v}, {2, T_v}},       // écrire
    {72, {2, T_}, CommeA, CommeA},           // rire
    {73, {2, T_}, {2, T_s}, {2, T_s}},       // conduire
    {74, {2, T_}, {4, T_uv}, {2, T_v}},      // boire
    {75, {2, T_}, {3, T_y}, CommeA},         // croire
    {76, {3, T_}, {4, T_iss}, {4, T_iss}},   // croître
    {77, {4, T_i}, {4, T_iss}, {4, T_iss}},  // connaître
    {78, {4, T_i}, {4, T_iss}, {4, T_iss}},  // naître
    {79, {4, T_i}, {4, T_iss}, {4, T_iss}},  // repaître
    {80, {3, T_}, {4, T_lv}, {4, T_lv}},     // résoudre
    {81, {2, T_}, {3, T_s}, {3, T_s}},       // coudre
    {82, {2, T_}, {3, T_l}, {3, T_l}},       // moudre
    {83, {2, T_}, CommeA, CommeA},           // conclure
    {84, {2, T_}, {2, T_s}, {2, T_s}},       // clore
    {85, {5, T_}, CommeA, CommeA},           // apparoir
    {86, {3, T_i}, {3, T_y}, {3, T_i}},      // ouïr (second conjugation)
    {87, {1, T_}, {1, T_}, {1, T_}},         // ouïr
    {88, {1, T_}, {2, T_y}, {1, T_}},        // choir (second conjugation)
    {89, {4, T_ied}, {4, T_ey}, {4, T_ey}},  // asseoir (second conjugation)
    {90, {5, T_oi}, {3, T_}, {5, T_oiv}},    // ramentevoir
    {91, {1, T_}, {1, T_}, {1, T_}},         // fiche
    {92, {1, T_}, {2, T_}, {2, T_}},         // chauvir
    {93, {1, T_}, {2, T_y}, CommeA},         // circuir
    {94, {2, T_}, {2, T_s}, {2, T_s}},       // taire
    {95, CommeA, CommeA, CommeA},            // accroitre
    {96, CommeA, CommeA, CommeA},            // connaitre
    {97, CommeA, CommeA, CommeA},            // naitre
    {98, CommeA, CommeA, CommeA},            // repaitre
    {99, {2, T_}, {3, T_y}, {2, T_}},        // bruire
    {100, CommeA, CommeA, CommeA},           // comparoir
    {101, CommeA, CommeA, CommeA},           // courre
    {102, {4, T_ier}, {2, T_}, {4, T_iGr}},  // férir
    {103, CommeA, CommeA, CommeA},           // issir
    {104, CommeA, CommeA, CommeA},           // rassir
    {105, CommeA, {3, T_}, CommeA},          // ravoir
    {106, CommeA, CommeA, CommeA},           // tistre
    {107, {6, T_eu}, {3, T_}, {6, T_eul}},   // souloir
    {108, CommeA, CommeA, CommeA},           // enquerre
    {109, {3, T_}, {3, T_}, {3, T_}},        // se douloir
    {110, CommeA, CommeA, CommeA},           // ardoir
    {111, {3, T_}, {3, T_n}, {3, T_n}},      // semondre
}};

// Reaches the row by subtracting 25, with no bounds check, so only models 25..111 are valid. Model
// 40 gives row 15, voir's.
const TRecPre& RadicauxDuModele(int modele) { return RadicauxPresent[static_cast<std::size_t>(modele - 25)]; }

// Read through ExceptionDuModele, which scans the rows in order and returns the first with the
// model asked for, or nothing. The cut counts bytes: apercevoir has 10, cutting 6 leaves "aper",
// and T_C adds "ç". None of these models appears in any PasseSimpleCoupe set.
const std::array<TRecExc, 13> ExceptionsPasseSimple = {{
    {42, 6, T_C},   // aperç-
    {57, 4, T_gn},  // peign-
    {60, 3, T_qu},  // vainqu-
    {62, 3, T_y},
    {67, 4, T_Ac},  // véc-
    {71, 2, T_v},   // écriv-
    {73, 2, T_s},   // conduis-
    {78, 4, T_qu},  // naqu-
    {80, 4, T_l},   // résol-
    {81, 3, T_s},   // cous-
    {82, 3, T_l},   // moul-
    {84, 2, T_s},
    {91, 1, T_},
}};

// Same lookup and byte cuts as the passé simple exceptions. Voir (4 bytes) cut by 3 leaves "v",
// and T_er makes "ver"; venir cut by 4 plus T_iend makes "viend". Conquérir's é takes two bytes,
// so its cut of 5 leaves "conqu".
const std::array<TRecExc, 16> ExceptionsFutur = {{
    {26, 4, T_iend},  // viendr-
    {37, 5, T_er},    // conquerr-
    {40, 3, T_er},    // verr-
    {43, 4, T_r},     // pourr-
    {44, 4, T_d},     // voudr-
    {46, 4, T_u},     // saur-
    {47, 5, T_ud},    // chaudr-, faudr-
    {49, 4, T_ud},    // vaudr-
    {50, 4, T_oi},    // assoir-
    {52, 4, T_iA},    // siér-
    {86, 4, T_r},
    {88, 3, T_er},
    {89, 4, T_iA},   // assiér-
    {102, 5, T_er},  // ferr-
    {105, 4, T_u},
    {109, 3, T_e},
}};

// Each row cuts the infinitive and then appends the ending Desinence; venir cut by 2 leaves "ven"
// before P_u. The models here are exactly those of ParticipeParTable, so adding or removing a row
// here needs the same change there.
const std::array<TRecPP, 22> ParticipesPasses = {{
    {26, 2, P_u},  {30, 5, P_ort}, {31, 3, P_ert}, {57, 3, P_t},   {60, 2, P_u}, {61, 2, P_t},
    {62, 2, P_t},  {68, 2, P_t},   {69, 2, P_t},   {71, 2, P_t},   {72, 2, P_},  {73, 2, P_t},
    {76, 5, P_uC}, {78, 5, P_A},   {83, 2, P_},    {84, 2, P_s},   {85, 1, P_},  {99, 2, P_t},
    {102, 2, P_u}, {103, 2, P_u},  {104, 1, P_s},  {106, 3, P_su},
}};

// Each pair gives a first and a last model, so {25, 25} stands for model 25 alone. Unlike
// RadicauxPresent, these sets also name models below 25, such as 6..23.
const TGrpVerbSet PasseSimpleCoupe2{{6, 23},  {25, 25}, {27, 36}, {38, 38}, {55, 55},
                                    {58, 58}, {65, 66}, {86, 87}, {92, 93}};
const TGrpVerbSet PasseSimpleCoupe3{{24, 24}, {39, 41}, {44, 44}, {47, 47}, {49, 49}, {52, 52},
                                    {54, 54}, {68, 70}, {72, 72}, {83, 83}, {88, 88}};
const TGrpVerbSet PasseSimpleCoupe4{{26, 26}, {37, 37}, {50, 51}, {61, 61},  {63, 63},
                                    {74, 75}, {89, 89}, {94, 94}, {102, 102}};
const TGrpVerbSet PasseSimpleCoupe5{{45, 46}, {56, 56}, {59, 59}, {64, 64}, {76, 77}, {79, 79}, {90, 90}};
const TGrpVerbSet PasseSimpleCoupe6{{43, 43}, {48, 48}, {53, 53}};
// A model can sit in a cut set and in a class set at once: 59 is both in PasseSimpleCoupe5 and in
// PasseSimpleClasse3.
const TGrpVerbSet PasseSimpleClasse1{{6, 19}, {25, 25}, {91, 91}};
const TGrpVerbSet PasseSimpleClasse3{{29, 30}, {41, 49}, {53, 54}, {59, 59}, {63, 63}, {67, 67}, {70, 70},
                                     {74, 75}, {77, 77}, {79, 80}, {82, 83}, {88, 88}, {90, 90}, {94, 94}};
// Neither future class set names a model of ExceptionsFutur.
const TGrpVerbSet FuturClasse1{{6, 9}, {11, 19}, {34, 34}, {61, 61}, {91, 91}};
const TGrpVerbSet FuturClasse2{{20, 25}, {27, 28}, {31, 33}, {35, 35}, {38, 38}, {87, 87}, {92, 92}};
const TGrpVerbSet ParticipeParTable{{26, 26}, {30, 31}, {57, 57}, {60, 62}, {68, 69},   {71, 73},
                                    {76, 76}, {78, 78}, {83, 85}, {99, 99}, {102, 104}, {106, 106}};
// Shares models 68, 73, 76 and 83 with ParticipeParTable, so being in one set does not keep a
// model out of the other.
const TGrpVerbSet ParticipeRetouche{{20, 24}, {53, 53}, {59, 59}, {68, 68}, {73, 73},
                                    {76, 76}, {80, 80}, {83, 83}, {87, 87}, {92, 93}};
