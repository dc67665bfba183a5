"""What the SDK's core and its cross-promotion know before any server has answered."""

from kit import *

for name in ("MMChnl.xml", "ConfigZuviru.xml", "XYXConfig.xml"):
    copy(name, name)
