// A help page drawn into a text view: headings, paragraphs, lists, tables aligned on tab
// stops, emphasis, and links that remember their target.
#pragma once

#include <map>
#include <string>

#include "gui/platform/Gtk.h"
#include "help/HtmlAide.h"

class TRenduAide {
 public:
  explicit TRenduAide(Gtk::TextView& vue);

  // Replaces the text of the view by the page.
  void Rendre(const TDocumentHtml& document);
  // The link target (as the page writes it) at a place of the buffer, or "".
  std::string LienA(const Gtk::TextIter& position) const;
  // Where an anchor of the page begins; the buffer's start for an unknown one.
  Gtk::TextIter Ancre(const std::string& nom) const;
  // The place of the first character of a link's text, for the tests and the keyboard.
  bool PositionDuLien(const std::string& lien, Gtk::TextIter& position) const;

 private:
  using TTags = std::vector<Glib::RefPtr<Gtk::TextTag>>;

  Glib::RefPtr<Gtk::TextTag> Tag(const std::string& nom);
  Glib::RefPtr<Gtk::TextTag> Retrait(int niveau, bool suspendu);
  void Segments(const std::vector<TSegmentHtml>& segments, const TTags& base, bool dansCellule);
  // The rows of one table, from `debut`; returns the index after its last row.
  std::size_t Tableau(const TDocumentHtml& document, std::size_t debut);
  int Largeur(const std::vector<TSegmentHtml>& segments, bool gras);

  Gtk::TextView& vue_;
  Glib::RefPtr<Gtk::TextBuffer> tampon_;
  std::map<const GtkTextTag*, std::string> liens_;
  std::map<std::string, int> ancres_;  // anchor → character offset
  TTags temporaires_;                  // the tags of one page: links and tables
};
