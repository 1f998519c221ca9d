// tarnel-cli lister: the infinitives as the selection window lists them, under the search
// criteria given as options.
#include <cstdio>
#include <iostream>
#include <span>
#include <string>

#include "cli/Commandes.h"
#include "lexicon/Lexique.h"
#include "search/FiltreVerbes.h"
#include "search/SaisieCriteres.h"

namespace {

struct TCode {
  std::string_view Nom;
  std::uint32_t Valeur;
};

constexpr TCode CodesGroupes[] = {{"1", 1u << 1}, {"2", 1u << 2}, {"3", 1u << 3}};
constexpr TCode CodesAuxiliaires[] = {
    {"avoir", gauxAvoir}, {"etre", gauxEtre}, {"avoir-et-etre", gauxAvoirEtEtre}, {"avoir-ou-etre", gauxAvoirOuEtre}};
constexpr TCode CodesParticipes[] = {
    {"invariable", gacpInvariable}, {"variable", gacpVariable}, {"indifferent", gacpIndifferent}};
constexpr TCode CodesAttributs[] = {{"td", AttrTransitifDirect}, {"ti", AttrTransitifIndirect},
                                    {"in", AttrIntransitif},     {"ep", AttrEssentPronominal},
                                    {"de", AttrDefectif},        {"im", AttrImpersonnel}};
constexpr TCode CodesFrequences[] = {
    {"dfg", FreqDictionnaireFondamental}, {"enf", FreqEducationNationale}, {"edb", FreqDuboisBuyse}};

bool LireCode(std::span<const TCode> codes, std::string_view texte, std::uint32_t& valeur) {
  for (const TCode& code : codes)
    if (code.Nom == texte) {
      valeur = code.Valeur;
      return true;
    }
  return false;
}

// Comma-separated codes, their values or-ed together; an empty text is the empty set.
bool LireListe(std::span<const TCode> codes, std::string_view texte, std::uint32_t& bits) {
  bits = 0;
  if (texte.empty()) return true;
  for (;;) {
    const std::size_t virgule = texte.find(',');
    std::uint32_t valeur = 0;
    if (!LireCode(codes, texte.substr(0, virgule), valeur)) return false;
    bits |= valeur;
    if (virgule == std::string_view::npos) return true;
    texte.remove_prefix(virgule + 1);
  }
}

struct TOption {
  std::string_view Nom;
  bool (*Lire)(std::string_view valeur, TParamGrep& criteres);
};

constexpr TOption Options[] = {
    {"--motif=",
     [](std::string_view v, TParamGrep& c) {
       c.FormeRecherchee = v;
       return true;
     }},
    {"--groupes=",
     [](std::string_view v, TParamGrep& c) {
       std::uint32_t bits = 0;
       if (!LireListe(CodesGroupes, v, bits)) return false;
       c.GroupesRecherches = TGroupeVerbe(bits);
       return true;
     }},
    {"--auxiliaire=",
     [](std::string_view v, TParamGrep& c) {
       std::uint32_t valeur = 0;
       if (!LireCode(CodesAuxiliaires, v, valeur)) return false;
       c.CritereAuxiliaire = static_cast<TGrepAuxiliaire>(valeur);
       return true;
     }},
    {"--participe=",
     [](std::string_view v, TParamGrep& c) {
       std::uint32_t valeur = 0;
       if (!LireCode(CodesParticipes, v, valeur)) return false;
       c.CritereAccordPP = static_cast<TGrepAccordPP>(valeur);
       return true;
     }},
    {"--requis=", [](std::string_view v, TParamGrep& c) { return LireListe(CodesAttributs, v, c.AttributsRequis); }},
    {"--exclus=", [](std::string_view v, TParamGrep& c) { return LireListe(CodesAttributs, v, c.AttributsExclus); }},
    {"--frequence-requise=",
     [](std::string_view v, TParamGrep& c) { return LireListe(CodesFrequences, v, c.FrequenceRequise); }},
    {"--frequence-exclue=",
     [](std::string_view v, TParamGrep& c) { return LireListe(CodesFrequences, v, c.FrequenceExclue); }},
};

constexpr const char* Commande = "tarnel-cli lister : ";

const TCode* DrapeauRequisEtExclu(std::span<const TCode> codes, std::uint32_t requis, std::uint32_t exclus) {
  for (const TCode& code : codes)
    if (code.Valeur & requis & exclus) return &code;
  return nullptr;
}

// The criteria of the options, starting from the defaults; false (message printed) on a
// usage fault.
bool LireCriteres(const TArguments& arguments, TParamGrep& criteres) {
  criteres = CriteresParDefaut;
  for (const std::string& argument : arguments) {
    const TOption* option = nullptr;
    for (const TOption& o : Options)
      if (argument.starts_with(o.Nom)) option = &o;
    if (!option) {
      std::cerr << Commande << "option inconnue « " << argument << " »\n";
      return false;
    }
    const std::string_view valeur = std::string_view(argument).substr(option->Nom.size());
    if (!option->Lire(valeur, criteres)) {
      std::cerr << Commande << "valeur inconnue « " << valeur << " » pour "
                << option->Nom.substr(0, option->Nom.size() - 1) << '\n';
      return false;
    }
  }
  // The dialog's three-state boxes cannot require and exclude the same flag.
  const TCode* contradiction = DrapeauRequisEtExclu(CodesAttributs, criteres.AttributsRequis, criteres.AttributsExclus);
  if (!contradiction)
    contradiction = DrapeauRequisEtExclu(CodesFrequences, criteres.FrequenceRequise, criteres.FrequenceExclue);
  if (contradiction) {
    std::cerr << Commande << "« " << contradiction->Nom << " » ne peut être à la fois requis et exclu\n";
    return false;
  }
  return true;
}

}  // namespace

int CommandeLister(const TArguments& arguments) {
  TParamGrep criteres;
  if (!LireCriteres(arguments, criteres)) return 2;
  if (const auto refus = VerifierCriteres(criteres)) {
    std::cerr << refus->Message << '\n';
    return 2;
  }
  if (!PreparerLexique()) return 1;
  std::string sortie;
  for (int i : VerbesRetenus(criteres)) sortie += ListeVerbes.Infinitif(i) + '\n';
  std::fwrite(sortie.data(), 1, sortie.size(), stdout);
  return 0;
}
