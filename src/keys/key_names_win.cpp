#include "keys/key_names_win.h"

#include "res/resource.h"

UserKeyWords::UserKeyWords()
    : ctrl_(IDS_KEY_CTRL), win_(IDS_KEY_WIN), alt_(IDS_KEY_ALT), shift_(IDS_KEY_SHIFT), num_(IDS_KEY_NUM),
      numDel_(IDS_KEY_NUM_DEL),
      left_(IDS_KEY_LEFT), up_(IDS_KEY_UP), right_(IDS_KEY_RIGHT), down_(IDS_KEY_DOWN),
      words_{ctrl_, win_, alt_, shift_, num_, numDel_, left_, up_, right_, down_}
{
}
