// What the exercise options window shows and how it reacts, as plain data: the model rows
// of each group with their verb counts, the frequency, mood, tense and person boxes with
// their consistency rules, the page checks and the validation that stores the record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/OptionsExercice.h"

// Internal fault of the agreement options: no item of the pronoun choice is selected.
inline constexpr int StatutOptionPronom = 35;

// One row of the model list, as parsed from the group tables.
struct TNodeDataOpt {
  std::string VerbeType;
  std::string Libre;
  std::string Caracteristiques;
  std::int32_t ModeleNo = 0;
  std::int32_t NbVerbes = 0;  // from NbVerbesParModele
  std::int32_t Niveau = -1;
  std::int32_t Etat = 1;
};

// The model rows of the three groups: "*", the model on three digits, " !", the model verb
// padded with blanks, "$ <", the characteristics, ">".
extern const std::array<std::string_view, 34> ModelesPremierGroupe;
extern const std::array<std::string_view, 2> ModelesDeuxiemeGroupe;
extern const std::array<std::string_view, 86> ModelesTroisiemeGroupe;
// The third group's rows up to repaitre: the exercises other than classify show no more.
inline constexpr std::size_t NbModelesTroisiemeGroupeNonDefectifs = 73;

// Reads a row; its NbVerbes comes from NbVerbesParModele.
TNodeDataOpt AnalyserLigneModele(std::string_view ligne);
// The rows a group's tab offers to the exercise (group 1..3).
std::vector<std::string_view> LignesDuGroupe(int groupe, TOptionTest exercice);

enum TEtatFrequence : std::uint8_t { efIndifferente, efRequise, efExclue };
enum TPageOptions : std::uint8_t { poFrequence, poGroupe, poModeTemps, poPersonne };
enum TControlePersonnes : std::uint8_t { cpAucun, cpUneOuToutes, cpCases, cpPronoms };

struct TCaseOption {
  bool Cochee = false;
  bool Active = true;
  bool Visible = true;
};

// A row of the list view: the model, its texts as shown, and its check box.
struct TLigneListeModeles {
  TNodeDataOpt Donnees;
  std::string Verbe;
  std::string Caracteristiques;
  std::string Nombre;  // "%6d"
  bool Cochee = false;
};

extern const std::array<std::string, 7> ItemsPronomDisjoint;  // rdgPronomDisjoint

// The options window from its opening to its closing; ParamTestEnCours is EnCours.
class TEtatOptions {
 public:
  // The opening: the stored record of the exercise copied, the boxes set from it, the verbs
  // counted under its frequency masks, the first tab's list filled.
  explicit TEtatOptions(TOptionTest exercice);

  TOptionTest Exercice;
  TParamTest EnCours;
  std::string Titre;
  bool PagesModeTempsPersonne = true;
  TControlePersonnes ControlePersonnes = cpAucun;
  std::array<TEtatFrequence, 3> Frequences{};  // chkFreqDFG, chkFreqENF, chkFreqEDB
  std::array<TCaseOption, NbModes> Modes{};    // ChkModInd .. ChkModPar
  std::array<TCaseOption, 4> TempsSimples{};   // ChkTsPre .. ChkTsFsi
  std::array<TCaseOption, 7> TempsComposes{};  // ChkTcPco .. ChkTcPas
  std::array<bool, NbPersonnes> Personnes{};   // ChkPerSin1 .. ChkPerPlu3
  bool UneSeulePersonne = false;               // RdPerOne; RdPerAll is the opposite
  int PronomDisjoint = 0;                      // the selected item of rdgPronomDisjoint
  TPageOptions Page = poFrequence;
  int Onglet = 0;  // the group tab, 0..2
  std::vector<TLigneListeModeles> Lignes;

  // The help contexts of the window and of the page control on the current page.
  int ContexteAideFenetre() const;
  int ContexteAidePage() const;
  // The tab shows its "empty" image.
  bool GroupeVide(int onglet) const;

  void ChoisirOnglet(int onglet);
  void CocherModele(std::size_t ligne, bool cochee);
  void CocherTout(bool cochee);
  void ChangerFrequence(int liste, TEtatFrequence etat);
  // Clicks on the boxes (or settings by program): the consistency rules follow.
  void CocherMode(TMode mode, bool cochee);
  void CocherTempsSimple(int bit, bool cochee);
  void CocherTempsCompose(int bit, bool cochee);

  // Leaving the current page for another: its check's message, empty when it passed (the
  // page then changes).
  std::string ChangerPage(TPageOptions page);
  // "Valider": the checks in order; on success the stored record takes EnCours with
  // VerbesModifies, and the window may close.
  std::string Valider();

 private:
  void RemplirListeModeles();
  void AppliquerReglesModes();
  void AppliquerRegleTemps();
  TGrpVerbSet& ModelesDeLOnglet(int onglet);
  std::string ValiderFrequence();
  std::string ValiderModesTempsCases();
  std::string ValiderPersonnesCases();
  std::string VerifierPage(TPageOptions page);
};
