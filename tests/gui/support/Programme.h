// The program as the GUI tests build it: the settings at their defaults, a copy of the
// lexicon, the long-lived windows in the program's order, the main window shown at the
// top-left corner; and the selection window opened from it.
#pragma once

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gui/app/FenetresProgramme.h"
#include "gui/app/FrmTarnel.h"
#include "gui/display/FrmFlexionGlobale.h"
#include "gui/display/FrmFlexionMode.h"
#include "gui/display/FrmFlexionTemps.h"
#include "gui/display/FrmVerbeSel.h"
#include "gui/search/FrmDlgDesToInf.h"
#include "gui/search/FrmVbSearchOpt.h"
#include "tests/gui/support/Gui.h"
#include "tests/support/DossierTemporaire.h"

class TProgrammeGui : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Puts more files into the program's folder before its windows are created.
  virtual void PreparerDossier() {}

  // The selection window, opened with Ctrl+O.
  void DansLaSelection(const std::function<void(TFrmSelVb&)>& etapes) {
    Dans<TFrmSelVb>([&] { Touche(*principale_, GDK_o, GDK_CONTROL_MASK); }, etapes);
  }
  // Types the verb and validates it with Enter; the display opened runs the steps.
  template <typename T>
  void Valider(TFrmSelVb& s, const std::string& verbe, const std::function<void(T&)>& etapes) {
    Dans<T>(
        [&] {
          s.EdSelVerb.set_text(verbe);
          Touche(s, GDK_Return);
        },
        etapes);
  }

  TDossierTemporaire dossier_;
  TMessagesVus messages_;
  std::optional<TFenetresProgramme> fenetres_;
  TFrmTarnel* principale_ = nullptr;
  TFrmSelVb* selection_ = nullptr;
  TFrmVbSearchOption* options_ = nullptr;
  TFrmDesToInf* recherche_ = nullptr;
  TFrmFlexMode* mode_ = nullptr;
  TFrmFlexGlobale* globale_ = nullptr;
  TFrmFlechir* temps_ = nullptr;
};
