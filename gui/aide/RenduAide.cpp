// A help page drawn into a text view.
#include "gui/aide/RenduAide.h"

#include <algorithm>

namespace {

// Pixels of left margin added per nesting level; a hung bullet also sits this far left of its
// text, less 6. Example: a level-2 paragraph gets 12 + 2 × 24 = 60 pixels.
constexpr int RetraitParNiveau = 24;
// Gap in pixels left after a column's widest cell before the next tab stop.
constexpr int EcartColonnes = 18;
// The view's left and right margin, and the base of every indent tag's left margin.
constexpr int MargeTexte = 12;
constexpr const char* CouleurLien = "#1a5fb4";
constexpr const char* FondEntete = "#e6e6e6";
constexpr const char* Puce = "•";

// Pairs a tag name with a function that sets the tag's properties; the constructor creates one tag
// per entry in the same tag table, so the names must all differ.
struct TStyleTag {
  const char* Nom;
  void (*Regler)(Gtk::TextTag&);
};

// The fixed tags of every page, by name.
const TStyleTag StylesTags[] = {
    {"titre1",
     [](Gtk::TextTag& t) {
       t.property_scale() = PANGO_SCALE_XX_LARGE;
       t.property_weight() = Pango::WEIGHT_BOLD;
       t.property_pixels_below_lines() = 10;
     }},
    {"titre2",
     [](Gtk::TextTag& t) {
       t.property_scale() = PANGO_SCALE_LARGE;
       t.property_weight() = Pango::WEIGHT_BOLD;
       t.property_pixels_above_lines() = 10;
       t.property_pixels_below_lines() = 6;
     }},
    {"titre3",
     [](Gtk::TextTag& t) {
       t.property_weight() = Pango::WEIGHT_BOLD;
       t.property_pixels_above_lines() = 8;
       t.property_pixels_below_lines() = 4;
     }},
    {"paragraphe", [](Gtk::TextTag& t) { t.property_pixels_below_lines() = 8; }},
    {"element", [](Gtk::TextTag& t) { t.property_pixels_below_lines() = 3; }},
    {"ligne",
     [](Gtk::TextTag& t) {
       t.property_pixels_above_lines() = 2;
       t.property_pixels_below_lines() = 2;
     }},
    {"entete", [](Gtk::TextTag& t) { t.property_paragraph_background() = FondEntete; }},
    {"fintableau", [](Gtk::TextTag& t) { t.property_pixels_below_lines() = 10; }},
    {"gras", [](Gtk::TextTag& t) { t.property_weight() = Pango::WEIGHT_BOLD; }},
    {"italique", [](Gtk::TextTag& t) { t.property_style() = Pango::STYLE_ITALIC; }},
    {"code", [](Gtk::TextTag& t) { t.property_family() = "Monospace"; }},
    {"exposant",
     [](Gtk::TextTag& t) {
       // Rise is in Pango units, so 4 * PANGO_SCALE lifts the text by 4 points.
       t.property_rise() = 4 * PANGO_SCALE;
       t.property_scale() = PANGO_SCALE_SMALL;
     }},
    {"lien",
     [](Gtk::TextTag& t) {
       t.property_foreground() = CouleurLien;
       t.property_underline() = Pango::UNDERLINE_SINGLE;
     }},
    {"preformate",
     [](Gtk::TextTag& t) {
       t.property_family() = "Monospace";
       // A tag's wrap mode overrides the view's word wrapping, so preformatted lines stay whole.
       t.property_wrap_mode() = Gtk::WRAP_NONE;
       t.property_pixels_below_lines() = 8;
     }},
    {"separateur", [](Gtk::TextTag& t) { t.property_pixels_below_lines() = 12; }},
};

// Maps each style bit of a segment to its fixed tag; a segment with several bits gets several
// tags.
constexpr std::pair<unsigned, const char*> TagsDeStyle[] = {
    {stGras, "gras"}, {stItalique, "italique"}, {stCode, "code"}, {stExposant, "exposant"}};

// Page text goes into Pango markup in Largeur, so characters such as < and & must not be read as
// markup.
std::string Echapper(const std::string& texte) { return Glib::Markup::escape_text(texte); }

}  // namespace

// The view becomes read-only with no cursor. The fixed tags are created here by name and are never
// removed, so each buffer can have only one renderer.
TRenduAide::TRenduAide(Gtk::TextView& vue) : vue_(vue), tampon_(vue.get_buffer()) {
  vue_.set_editable(false);
  vue_.set_cursor_visible(false);
  vue_.set_wrap_mode(Gtk::WRAP_WORD);
  vue_.set_left_margin(MargeTexte);
  vue_.set_right_margin(MargeTexte);
  for (const TStyleTag& s : StylesTags) {
    Glib::RefPtr<Gtk::TextTag> tag = tampon_->create_tag(s.Nom);
    s.Regler(*tag.operator->());
  }
}

// Returns an empty RefPtr for an unknown name; Retrait relies on this to create its tags on
// demand.
Glib::RefPtr<Gtk::TextTag> TRenduAide::Tag(const std::string& nom) { return tampon_->get_tag_table()->lookup(nom); }

// A list item hangs its bullet out of the margin of its text.
Glib::RefPtr<Gtk::TextTag> TRenduAide::Retrait(int niveau, bool suspendu) {
  // Indent tags are created once per level and kind and then reused by name. They are not in
  // temporaires_, so they outlive each page. Example: level 1 hung gives a left margin of 36 and
  // an indent of -18, so the bullet starts at 18 and wrapped lines start at 36.
  const std::string nom = (suspendu ? "suspendu" : "retrait") + std::to_string(niveau);
  if (Glib::RefPtr<Gtk::TextTag> tag = Tag(nom)) return tag;
  Glib::RefPtr<Gtk::TextTag> tag = tampon_->create_tag(nom);
  tag->property_left_margin() = MargeTexte + niveau * RetraitParNiveau;
  if (suspendu) tag->property_indent() = -RetraitParNiveau + 6;
  return tag;
}

// Each segment gets the base tags, plus one tag per style bit it carries.
void TRenduAide::Segments(const std::vector<TSegmentHtml>& segments, const TTags& base, bool dansCellule) {
  for (const TSegmentHtml& s : segments) {
    TTags tags = base;
    for (auto [bit, nom] : TagsDeStyle)
      if (s.Style & bit) tags.push_back(Tag(nom));
    if (!s.Lien.empty()) {
      // One tag per link, which carries its target.
      Glib::RefPtr<Gtk::TextTag> lien = Gtk::TextTag::create();
      tampon_->get_tag_table()->add(lien);
      // Kept so that the next Rendre removes it; the liens_ keys stay valid only while the tag
      // remains in the table.
      temporaires_.push_back(lien);
      liens_[lien->gobj()] = s.Lien;
      tags.push_back(Tag("lien"));
      tags.push_back(lien);
    }
    std::string texte = s.Texte;
    // A row must stay one buffer line, so a newline inside a cell becomes a space.
    if (dansCellule) std::replace(texte.begin(), texte.end(), '\n', ' ');
    if (!texte.empty()) tampon_->insert_with_tags(tampon_->end(), texte, tags);
  }
}

// Gives the pixel width of the segments in the view's font. The text is bold for header cells and
// bold segments, so widths match what is drawn; the other styles are not measured.
int TRenduAide::Largeur(const std::vector<TSegmentHtml>& segments, bool gras) {
  std::string balisage;
  for (const TSegmentHtml& s : segments) {
    const bool b = gras || (s.Style & stGras);
    balisage += b ? "<b>" + Echapper(s.Texte) + "</b>" : Echapper(s.Texte);
  }
  // Building the layout from the view gives it the view's font and Pango context.
  Glib::RefPtr<Pango::Layout> mise = vue_.create_pango_layout("");
  mise->set_markup(balisage);
  int largeur = 0, hauteur = 0;
  mise->get_pixel_size(largeur, hauteur);
  return largeur;
}

std::size_t TRenduAide::Tableau(const TDocumentHtml& document, std::size_t debut) {
  const int numero = document.Blocs[debut].Tableau;
  std::size_t fin = debut;
  // A table is the run of consecutive row blocks that share its number; the first block of another
  // kind or another table ends it.
  while (fin < document.Blocs.size() && document.Blocs[fin].Genre == TGenreBloc::Ligne &&
         document.Blocs[fin].Tableau == numero)
    ++fin;
  // Each column as wide as its widest cell; the last one takes what is left and wraps.
  std::vector<int> largeurs;
  for (std::size_t b = debut; b < fin; ++b) {
    const auto& cellules = document.Blocs[b].Cellules;
    // Rows can have different cell counts, so the widths grow to fit the widest row.
    if (largeurs.size() < cellules.size()) largeurs.resize(cellules.size(), 0);
    for (std::size_t c = 0; c < cellules.size(); ++c)
      largeurs[c] = std::max(largeurs[c], Largeur(cellules[c].Segments, cellules[c].Entete));
  }
  Glib::RefPtr<Gtk::TextTag> colonnes = Gtk::TextTag::create();
  tampon_->get_tag_table()->add(colonnes);
  temporaires_.push_back(colonnes);
  // n columns need n - 1 stops, and stop c falls after columns 0..c. Example: widths 80, 120, 200
  // give stops at 98 and 236. TabArray needs at least one entry; with one column or none, that
  // single stop is never set.
  const int nombre = largeurs.empty() ? 0 : static_cast<int>(largeurs.size()) - 1;
  Pango::TabArray tabulations(std::max(nombre, 1), true);
  int position = 0;
  for (int c = 0; c < nombre; ++c) {
    position += largeurs[static_cast<std::size_t>(c)] + EcartColonnes;
    tabulations.set_tab(c, Pango::TAB_LEFT, position);
  }
  colonnes->property_tabs() = tabulations;
  // The lines of a long last cell stay in its column: the row hangs from there.
  colonnes->property_left_margin() = MargeTexte + RetraitParNiveau / 2;
  colonnes->property_indent() = -position;
  for (std::size_t b = debut; b < fin; ++b) {
    const TBlocHtml& ligne = document.Blocs[b];
    // A row counts as a header only when every one of its cells is a header; an empty row never
    // does.
    const bool entete = !ligne.Cellules.empty() && std::all_of(ligne.Cellules.begin(), ligne.Cellules.end(),
                                                               [](const TCelluleHtml& c) { return c.Entete; });
    TTags base{Tag("ligne"), colonnes};
    if (entete) base.push_back(Tag("entete"));
    if (b + 1 == fin) base.push_back(Tag("fintableau"));  // read from the row's first character
    for (std::size_t c = 0; c < ligne.Cellules.size(); ++c) {
      // The tab before each cell after the first moves it to the next stop; it carries the row's
      // tags so the background covers the gap.
      if (c > 0) tampon_->insert_with_tags(tampon_->end(), "\t", base);
      TTags tags = base;
      if (ligne.Cellules[c].Entete) tags.push_back(Tag("gras"));
      Segments(ligne.Cellules[c].Segments, tags, true);
    }
    tampon_->insert_with_tags(tampon_->end(), "\n", base);
  }
  // Rendre resumes from here, past the table's last row.
  return fin;
}

void TRenduAide::Rendre(const TDocumentHtml& document) {
  tampon_->set_text("");
  // Only per-page tags are dropped, and liens_ goes with them because its keys point at those
  // tags; fixed and indent tags stay.
  for (const Glib::RefPtr<Gtk::TextTag>& t : temporaires_) tampon_->get_tag_table()->remove(t);
  temporaires_.clear();
  liens_.clear();
  ancres_.clear();
  // Anchors are grouped by block index so that marquer records the buffer offset where each block
  // starts.
  std::map<std::size_t, std::vector<std::string>> ancresParBloc;
  for (const auto& [nom, bloc] : document.Ancres) ancresParBloc[bloc].push_back(nom);
  auto marquer = [&](std::size_t bloc) {
    for (const std::string& nom : ancresParBloc[bloc]) ancres_[nom] = tampon_->end().get_offset();
  };
  for (std::size_t i = 0; i < document.Blocs.size();) {
    marquer(i);
    const TBlocHtml& bloc = document.Blocs[i];
    TTags base;
    switch (bloc.Genre) {
      case TGenreBloc::Ligne:
        // Tableau consumes all the table's rows, so continue skips the shared newline and the ++i.
        i = Tableau(document, i);
        continue;
      case TGenreBloc::Titre:
        // Heading levels are clamped: level 5 uses titre3 and level 0 uses titre1.
        base.push_back(Tag("titre" + std::to_string(std::clamp(bloc.Niveau, 1, 3))));
        break;
      case TGenreBloc::Paragraphe:
        base.push_back(Tag("paragraphe"));
        // Level 0 gets no indent tag; deeper paragraphs are indented without a hanging first line.
        if (bloc.Niveau > 0) base.push_back(Retrait(bloc.Niveau, false));
        break;
      case TGenreBloc::Element: {
        // The last item of a list stands apart from what follows, as a paragraph does.
        const bool dernier = i + 1 == document.Blocs.size() || document.Blocs[i + 1].Genre != TGenreBloc::Element;
        base.push_back(Tag(dernier ? "paragraphe" : "element"));
        base.push_back(Retrait(bloc.Niveau, true));
        // A positive Numero gives "3." style numbering; otherwise the item gets a bullet.
        const std::string marque = bloc.Numero > 0 ? std::to_string(bloc.Numero) + "." : Puce;
        // The marker carries the hung indent tag, so it sits left of the item's text.
        tampon_->insert_with_tags(tampon_->end(), marque + " ", base);
        break;
      }
      case TGenreBloc::Preformate:
        base.push_back(Tag("preformate"));
        break;
      case TGenreBloc::Separateur:
        base.push_back(Tag("separateur"));
        break;
    }
    Segments(bloc.Segments, base, false);
    tampon_->insert_with_tags(tampon_->end(), "\n", base);
    ++i;
  }
  // Anchors indexed one past the last block mark the end of the text.
  marquer(document.Blocs.size());
  // The cursor and the scroll go back to the top so each page opens at its start.
  tampon_->place_cursor(tampon_->begin());
  vue_.get_vadjustment()->set_value(0);
}

// Returns the target of the first link tag found at that place, or "" when there is none.
std::string TRenduAide::LienA(const Gtk::TextIter& position) const {
  for (const Glib::RefPtr<const Gtk::TextTag>& tag : position.get_tags()) {
    const auto trouve = liens_.find(tag->gobj());
    if (trouve != liens_.end()) return trouve->second;
  }
  return {};
}

Gtk::TextIter TRenduAide::Ancre(const std::string& nom) const {
  const auto trouvee = ancres_.find(nom);
  return trouvee == ancres_.end() ? tampon_->begin() : tampon_->get_iter_at_offset(trouvee->second);
}

// Links are scanned in pointer order, not text order; for the first tag with that target, it looks
// for the tag's first toggle from the buffer's start. Returns false when no link has that target.
bool TRenduAide::PositionDuLien(const std::string& lien, Gtk::TextIter& position) const {
  for (const auto& [tag, cible] : liens_) {
    if (cible != lien) continue;
    position = tampon_->begin();
    // Taking a copy adds a reference, so releasing this RefPtr leaves the table's own reference
    // intact.
    Glib::RefPtr<Gtk::TextTag> t = Glib::wrap(const_cast<GtkTextTag*>(tag), true);  // the buffer's own tag
    // begins_tag covers a link at the very start of the buffer, which forward_to_tag_toggle would
    // step past.
    if (position.begins_tag(t) || position.forward_to_tag_toggle(t)) return true;
  }
  return false;
}
