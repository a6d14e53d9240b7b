#include "Script/UI/PowerUpSmallIcon.h"

void PowerUpSmallIcon::SetLevel(int) {}
void PowerUpSmallIcon::SetCooldown(float) {}
void PowerUpSmallIcon::HideCoolDownMask() {}
