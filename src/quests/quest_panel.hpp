#pragma once
// QuestPanel: the quest board's window: today's offers and the running quest.
// For now it never opens; the window comes with its own issue.
#include "widgets/jendela_nanti.hpp"

namespace padaro {

class QuestPanel : public JendelaNanti {};

}  // namespace padaro
