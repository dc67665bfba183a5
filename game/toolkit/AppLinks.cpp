/*
 * Holds the single AppLinks, built at the first call and shared by all callers.
 */
#include "game/toolkit/AppLinks.h"

AppLinks& appLinks() {
    static AppLinks links;
    return links;
}
