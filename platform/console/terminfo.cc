#include "platform/console/terminfo.h"

// term.h defines many short macros (lines, columns, bell): only this file includes it.
#include <curses.h>
#include <term.h>

#include "platform/console/keyboard.h"

namespace console {

namespace {

// The capability's string, or `absent` when the terminal does not have it.
std::string Capability(const char* name, const char* absent = "") {
  const char* value = tigetstr(const_cast<char*>(name));
  // terminfo marks a name that is not a string capability with the address -1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return absent;
  return value;
}

std::vector<KeySequence> KeyCapabilities() {
  using namespace scan;
  const struct {
    const char* name;
    int scan;
  } capabilities[] = {
      {"kcuu1", kUp},       {"kcud1", kDown},     {"kcub1", kLeft}, {"kcuf1", kRight},
      {"kpp", kPgUp},       {"knp", kPgDn},       {"khome", kHome}, {"kend", kEnd},
      {"kich1", kIns},      {"kdch1", kDel},      {"kf1", kF1},     {"kf2", kF1 + 1},
      {"kf3", kF1 + 2},     {"kf4", kF1 + 3},     {"kf5", kF1 + 4}, {"kf6", kF1 + 5},
      {"kf7", kF1 + 6},     {"kf8", kF1 + 7},     {"kf9", kF1 + 8}, {"kf10", kF1 + 9},
      {"kPRV5", kCtrlPgUp}, {"kNXT5", kCtrlPgDn},
  };
  std::vector<KeySequence> keys;
  for (const auto& key : capabilities) {
    std::string bytes = Capability(key.name);
    // Only escape sequences: a key sent as a control character (kbs) keeps its own code.
    if (bytes.size() > 1 && bytes[0] == '\x1b') keys.push_back({std::move(bytes), key.scan});
  }
  return keys;
}

// Where tputs puts what it sends.
std::string* tputs_output = nullptr;

int CollectForTputs(int byte) {
  tputs_output->push_back(static_cast<char>(byte));
  return byte;
}

void ReadLoadedDescription(Terminfo& terminfo) {
  terminfo.height = tigetnum(const_cast<char*>("lines"));
  terminfo.width = tigetnum(const_cast<char*>("cols"));
  terminfo.move_cursor = Capability("cup");
  terminfo.scroll_region = Capability("csr");
  terminfo.scroll_up = Capability("ind", "\n");
  terminfo.insert_row = Capability("il1");
  terminfo.clear_to_end_of_line = Capability("el");
  terminfo.bold = Capability("bold");
  terminfo.normal = Capability("sgr0");
  terminfo.beep = Capability("bel", "\a");
  terminfo.keys = KeyCapabilities();
}

}  // namespace

std::optional<Terminfo> Terminfo::Load(int fd, std::string& error) {
  int status = 0;
  if (setupterm(nullptr, fd, &status) != OK) {
    error = status == 0 ? "the terminal type (TERM) is not known to terminfo"
                        : "the terminal description cannot be found";
    return std::nullopt;
  }
  Terminfo terminfo;
  terminfo.description_.reset(
      cur_term, [](void* description) { del_curterm(static_cast<TERMINAL*>(description)); });
  ReadLoadedDescription(terminfo);
  if (terminfo.move_cursor.empty()) {
    error = "the terminal cannot address the cursor";
    return std::nullopt;
  }
  for (std::string* capability :
       {&terminfo.scroll_up, &terminfo.insert_row, &terminfo.clear_to_end_of_line, &terminfo.bold,
        &terminfo.normal, &terminfo.beep}) {
    *capability = terminfo.Padded(*capability);
  }
  return terminfo;
}

std::string Terminfo::CursorAddress(int row, int column) const {
  return Padded(tiparm(move_cursor.c_str(), row, column));
}

std::string Terminfo::ScrollRegion(int top, int bottom) const {
  return Padded(tiparm(scroll_region.c_str(), top, bottom));
}

std::string Terminfo::Padded(const std::string& capability) const {
  std::string sent;
  if (capability.empty()) return sent;
  // Another description (the keyboard's) may have been loaded since.
  set_curterm(static_cast<TERMINAL*>(description_.get()));
  tputs_output = &sent;
  tputs(capability.c_str(), 1, CollectForTputs);
  tputs_output = nullptr;
  return sent;
}

}  // namespace console
