// A views library of another build of the program: it answers no program.
#include <QtGlobal>

namespace quorvin::ondemand {
class Views;
}

extern "C" Q_DECL_EXPORT const quorvin::ondemand::Views *quorvin_on_demand_views(const char *, int)
{
    return nullptr;
}
