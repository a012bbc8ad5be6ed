#pragma once
// The cash demo (`padaro --demo cash`): the stall's payment panels one after another over a
// plain backdrop, as a scripted run drives them: the change panel for a 12,000 bill paid with
// a 20,000 note, then the QR panel, then the shift report. Each outcome is logged and shown at
// the top left ("CashDemo: ...").
#include <memory>

namespace eng {
class Node;
}

namespace padaro {

std::unique_ptr<eng::Node> build_cash_demo();

}  // namespace padaro
