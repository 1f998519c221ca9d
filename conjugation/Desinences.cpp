// Ending tables of the simple tenses.
#include "conjugation/Desinences.h"

// Rows left empty belong to classes the tense never uses.
const TTbDes DesinencesPresent = {{
    {"e", "es", "e", "ons", "ez", "ent"},             // Gr1
    {"is", "is", "it", "issons", "issez", "issent"},  // Gr2
    {"s", "s", "t", "ons", "ez", "ent"},              // Gr3
    {"x", "x", "t", "ons", "ez", "ent"},              // Gr3_1
    {"ais", "as", "a", "ons", "ez", "ont"},           // Gr3_2
    {"s", "s", "t", "ons", "tes", "ont"},             // Gr3_3
    {"s", "s", "", "ons", "ez", "ent"},               // Gr3_4
    {"s", "s", "t", "ons", "tes", "ent"},             // Gr3_5
}};

const TTbDes DesinencesImparfait = {{
    {"ais", "ais", "ait", "ions", "iez", "aient"},
}};

const TTbDes DesinencesPasseSimple = {{
    {"ai", "as", "a", "âmes", "âtes", "èrent"},         // Gr1
    {"is", "is", "it", "îmes", "îtes", "irent"},        // Gr2
    {"us", "us", "ut", "ûmes", "ûtes", "urent"},        // Gr3
    {"ins", "ins", "int", "înmes", "întes", "inrent"},  // Gr3_1
    {"ûs", "ûs", "ût", "ûmes", "ûtes", "ûrent"},        // Gr3_2
}};

const TTbDes DesinencesFutur = {{
    {"erai", "eras", "era", "erons", "erez", "eront"},  // Gr1
    {"irai", "iras", "ira", "irons", "irez", "iront"},  // Gr2
    {"rai", "ras", "ra", "rons", "rez", "ront"},        // Gr3
}};

const TTbDes DesinencesConditionnel = {{
    {"erais", "erais", "erait", "erions", "eriez", "eraient"},  // Gr1
    {"irais", "irais", "irait", "irions", "iriez", "iraient"},  // Gr2
    {"rais", "rais", "rait", "rions", "riez", "raient"},        // Gr3
}};

const TTbDes DesinencesSubjonctifPresent = {{
    {"e", "es", "e", "ions", "iez", "ent"},                    // Gr1
    {"isse", "isses", "isse", "issions", "issiez", "issent"},  // Gr2
}};

const TTbDes DesinencesSubjonctifImparfait = {{
    {"asse", "asses", "ât", "assions", "assiez", "assent"},        // Gr1
    {"isse", "isses", "ît", "issions", "issiez", "issent"},        // Gr2
    {"usse", "usses", "ût", "ussions", "ussiez", "ussent"},        // Gr3
    {"insse", "insses", "înt", "inssions", "inssiez", "inssent"},  // Gr3_1
    {"ûsse", "ûsses", "ût", "ûssions", "ûssiez", "ûssent"},        // Gr3_2
}};

const std::array<std::string_view, 11> TextesDesParPas = {"", "é", "i", "u", "û", "s", "t", "is", "ort", "ert", "su"};
