#include "Script/Character/PlayerHeart.h"

void PlayerHeart::InitHeart(int, int) {}
void PlayerHeart::SetHeart() {}
