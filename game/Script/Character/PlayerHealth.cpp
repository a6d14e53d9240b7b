#include "Script/Character/PlayerHealth.h"

#include "Script/Character/PlayerHeart.h"

void PlayerHealth::SetHealth(int, int) {}
void PlayerHealth::SetHearth() {}
