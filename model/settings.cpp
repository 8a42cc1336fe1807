/*
 * Resets a settings record, tally and names included, to its defaults.
 */
#include "model/settings.h"

namespace ridavez {

void applyDefaultSettings(Settings& settings) {
    settings = Settings{};
}

}  // namespace ridavez
