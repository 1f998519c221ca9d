// The conjugate exercise's items, checks and points.
#include "exercises/ExerciceConjuguer.h"

#include "base/Libelles.h"
#include "base/Texte.h"
#include "base/Typographie.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/Flexion.h"
#include "exercises/ComparerReponses.h"
#include "exercises/OptionsExercice.h"
#include "exercises/TirageVerbes.h"
#include "lexicon/Lexique.h"

const std::string rsmesslignestatut = "Entrez la conjugaison demandée.";
const std::string rsmessconjugateverb = "Vous devez écrire la conjugaison du verbe.";

void PreparerVerificateur(TValidReponse& verificateur, TTemps temps, TPersonne personne) {
  const TParamVerbe& p = VerbeCourant.Param;
  TTypeAux typeAux = p.TypeAux;
  TAuxiliaire auxiliaire = p.Auxiliaire;
  TAccordParPas accord = p.AccordParPas;
  std::array<std::string, 4> participes;
  // The four participle forms start as the first four cells of the TpParPas row. The passive voice
  // replaces them with ParticipesPassif.
  for (std::size_t i = 0; i < participes.size(); ++i) participes[i] = TableConjugaison[TpParPas][i];
  if (VoixCourante == vPassive) {
    typeAux = taEtre;
    auxiliaire = auxEtre;
    accord = apVarComp;
    participes = ParticipesPassif;
  } else if (VoixCourante == vPronominale) {
    typeAux = taEtre;
    auxiliaire = auxEtre;
    // The pronominal voice keeps the verb's own agreement unless its attributes mark it as
    // pronominal without agreement.
    if (p.Attributs & AttrPronominalSansAccord) accord = apInvarComp;
  }
  verificateur.InitialiserCas(personne, VoixCourante, temps);
  verificateur.InitialiserVerbe(typeAux, auxiliaire, accord, p.Attributs, participes[0], participes[1], participes[2],
                                participes[3]);
  // The expected form is read from TableConjugaison, so the conjugation of VerbeCourant must
  // already be in place.
  verificateur.DefinirAttendu(SansDoublesEspaces(TableConjugaison[temps][personne]));
}

std::string CelluleAutreOrthographe(const TDemandeConjugaison& demande, TTemps temps, TPersonne personne) {
  TDemandeConjugaison autre = demande;
  if (const int index = ListeVerbes.RechercherExact(demande.Verbe); index >= 0)
    if (const int jumeau = IndexAutreOrthographe(index); jumeau >= 0) autre.Verbe = ListeVerbes.Infinitif(jumeau);
  // Switches the spelling, conjugates the twin entry (or the same verb), and reads the cell. It
  // then switches back and conjugates the original request again, so TableConjugaison and the
  // spelling are as they were before the call.
  BasculerOrthographe();
  const char* refus = ConjuguerDemande(autre);
  const std::string cellule = refus ? "" : SansDoublesEspaces(TableConjugaison[temps][personne]);
  BasculerOrthographe();
  ConjuguerDemande(demande);
  return cellule;
}

int TExerciceConjuguer::NouvelItem() {
  verificateur_.reset();
  ItemEnCours = Termine = false;
  if (NouveauDepart) {
    NouveauDepart = false;
    compteur_.Remettre();
    PreparerTirage(ParamTestConjuguer);
  }
  // The checker is built locally and stored in verificateur_ only at the end, so a failed draw
  // leaves no checker and ItemEnCours false.
  auto verificateur = std::make_unique<TValidReponse>();
  const int resultat = TirerVerbeTempsPersonne(ParamTestConjuguer, true);
  if (resultat != TirageReussi) return resultat;
  compteur_.AjouterTest();
  TexteIdentification(true, false);
  ReponseAttendue.RepInfinitif = Rogner(VerbeCourant.Infinitif);
  ReponseAttendue.RepMode = LibellesModeTemps[TempsTire].Mode;
  ReponseAttendue.RepTemps = LibellesModeTemps[TempsTire].Temps;
  ReponseAttendue.RepPersonne = TextePersonne(PersonneTiree);
  ReponseAttendue.RepVoix = LibellesVoix[VoixCourante];
  // FormeAttendue and the checker read TableConjugaison before CelluleAutreOrthographe conjugates
  // again and overwrites it.
  FormeAttendue = SansDoublesEspaces(TableConjugaison[TempsTire][PersonneTiree]);
  PreparerVerificateur(*verificateur, TempsTire, PersonneTiree);
  const std::uint8_t genre = GenrePronom;
  GenrePronom = 0;  // the items are drawn with masculine pronouns
  // The other spelling's cell is made for the active voice, and GenrePronom is restored right
  // after.
  TDemandeConjugaison demande;
  demande.Verbe = ListeVerbes.Infinitif(IndexVerbeTire);
  demande.Voix = vActive;
  verificateur->DefinirAttenduAutreOrthographe(CelluleAutreOrthographe(demande, TempsTire, PersonneTiree));
  GenrePronom = genre;
  verificateur_ = std::move(verificateur);
  PointsItem = 1;
  LigneStatut = rsmesslignestatut;
  ItemEnCours = true;
  return TirageReussi;
}

bool TExerciceConjuguer::Corriger(std::string_view reponse) {
  if (!ItemEnCours || Termine) return false;
  // The answer is trimmed. An empty answer sets the message and leaves the item open without a
  // check.
  FormeDonnee = Rogner(reponse);
  if (FormeDonnee.empty()) {
    TexteMessage = rsmessconjugateverb;
    return false;
  }
  verificateur_->DefinirReponse(FormeDonnee);
  const bool juste = verificateur_->Verifier();
  // The message is set from CodeErreur whether the answer is right or wrong. The given phrase is
  // cleared after each check.
  TexteMessage = TexteErreur(verificateur_->CodeErreur);
  verificateur_->EffacerPhrase(verificateur_->PhraseDonnee);
  if (juste) {
    compteur_.AjouterPoints(PointsItem);
    Termine = true;
  }
  return juste;
}

void TExerciceConjuguer::Solution() {
  if (!ItemEnCours || Termine) return;
  // Adds no points but closes the item, so the counter shows a test without a point.
  compteur_.AjouterPoints(0);
  Termine = true;
}

std::string TExerciceConjuguer::SolutionAffichee() const { return TexteAffiche(FormeAttendue); }

void TExerciceConjuguer::Liberer() {
  // The phrases are cleared before the checker is released.
  if (verificateur_) verificateur_->EffacerPhrases();
  verificateur_.reset();
  ItemEnCours = Termine = false;
  LibererTirage();
}
