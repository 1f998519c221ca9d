// The read-only memos of the display windows.
#include "gui/display/Memo.h"

namespace {

// How far the continuation of a wrapped line stands in from its start (a negative indent
// leaves the first line at the margin and indents the others).
constexpr int RetraitSuite = 12;

}  // namespace

void PreparerMemo(Gtk::TextView& memo, const std::string& police) {
  memo.set_editable(false);
  memo.set_cursor_visible(false);
  memo.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  memo.set_left_margin(4);
  memo.set_indent(-RetraitSuite);
  if (!police.empty()) memo.modify_font(Pango::FontDescription(police));
}

Gtk::ScrolledWindow& DefilementMemo(Gtk::TextView& memo, Gtk::PolicyType vertical) {
  Gtk::ScrolledWindow& defilement = *Gtk::manage(new Gtk::ScrolledWindow);
  defilement.set_policy(Gtk::POLICY_NEVER, vertical);
  defilement.add(memo);
  return defilement;
}

void EcrireLignes(Gtk::TextView& memo, const std::array<std::string, 6>& lignes) {
  std::string texte = lignes[0];
  for (std::size_t k = 1; k < lignes.size(); ++k) texte += "\n" + lignes[k];
  memo.get_buffer()->set_text(texte);
}

std::string LigneMemo(Gtk::TextView& memo, int ligne) {
  const Glib::RefPtr<Gtk::TextBuffer> tampon = memo.get_buffer();
  if (ligne >= tampon->get_line_count()) return {};
  Gtk::TextIter debut = tampon->get_iter_at_line(ligne);
  Gtk::TextIter fin = debut;
  if (!fin.ends_line()) fin.forward_to_line_end();
  return tampon->get_text(debut, fin);
}
