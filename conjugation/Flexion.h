// Working state of one conjugation request, shared by the engine's modules and reset at
// the start of every request; the passive participles outlive requests.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Categories.h"
#include "conjugation/Desinences.h"

struct TInfoFlexionVerbe {
  std::uint8_t ModeleInterne = 0;
  std::string Infinitif;  // as conjugated: "en aller" for the pronominal aller
  std::string ParticipePasse;
  std::string ParticipePresent;
  std::string RadicalSing, RadicalNous, RadicalVous, RadicalIls;
  TGroupeVb ClassePresent = Gr1;
  std::string RadicalImparfait, RadicalImparfaitPluriel;
  TGroupeVb ClasseImparfait = Gr1;
  std::string RadicalFutur;
  TGroupeVb ClasseFutur = Gr1;
  std::string RadicalPasseSimple, RadicalPasseSimpleIls;
  TGroupeVb ClassePasseSimple = Gr1;
  std::string RadicalSubjonctif, RadicalSubjonctifPluriel;
  TGroupeVb ClasseSubjonctif = Gr1;
  std::string Alternance1 = " ";
  std::string Alternance2 = " ";
  std::uint8_t PositionAlternance = 0;
  // Copied from the verb's record for the request.
  TPersonneSet Personnes;
  TAccordParPas AccordParPas = apInvarPar;
  std::uint32_t Attributs = 0;
  TAuxiliaire Auxiliaire = auxAvoir;
  bool Elision = false;
};

using TBaseVb = std::array<std::string, NbPersonnes>;
using TTbParPas = std::array<std::string, 4>;  // by TGenreNombre
using TTbParPasPassif = std::array<std::string, NbPersonnes>;

extern TInfoFlexionVerbe FlexionCourante;
extern TBaseVb BasesPersonnes;
extern TVoix VoixFlexion;  // the voice of the request being conjugated
extern bool AccordActif;
extern std::uint8_t GenreEffectif;
extern std::string PrefixeReflechi;
extern bool ParticipesSauves;
extern TTbParPas ParticipesPassif;
extern TTbParPasPassif ParticipesPassifPersonnes;
extern std::string TexteCirconflexe;
extern int DecalageSoir;

// Empties the cells of a row, keeping their storage for the next request.
inline void ViderLigne(std::array<std::string, NbPersonnes>& ligne) {
  for (std::string& cellule : ligne) cellule.clear();
}

// The infinitive the pronominal aller is conjugated as.
inline constexpr const char* InfinitifEnAller = "en aller";
bool EstEnAller();

// Stems and participles.
void AnalyserAlternance(TInfoFlexionVerbe& flexion);
void CalculerRadicaux(TInfoFlexionVerbe& flexion);
void CalculerPasseSimple(TInfoFlexionVerbe& flexion);
void CalculerFutur(TInfoFlexionVerbe& flexion);
void CalculerParticipePresent(TInfoFlexionVerbe& flexion);
void CalculerParticipePasse(TInfoFlexionVerbe& flexion);

// Writing into the table.
void ConjuguerTempsSimples(TTpSimpleSet temps);
void ConjuguerAuxiliaire(TAuxiliaire aux);
void ConjuguerTempsComposes(TInfoFlexionVerbe& flexion, TAuxiliaire aux, TTpComposeSet temps);
void AjouterParticipePassif(TTpSimpleSet simples, TTpComposeSet composes, TPersonneSet personnes,
                            const TTbParPasPassif& participes);
void FinaliserTable();
