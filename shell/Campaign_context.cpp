/*
 * Destroys the owned Game here, where its complete type is known.
 */
#include "shell/Campaign_context.h"

#include "engine/Game.h"

CampaignContext::CampaignContext(gui::Form& window) : ownerWindow(window) {}
CampaignContext::~CampaignContext() = default;
