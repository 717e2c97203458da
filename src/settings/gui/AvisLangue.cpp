#include "settings/gui/AvisLangue.h"

TAvisLangue& AvisLangue()
{
    static TAvisLangue avis;
    return avis;
}
