"""The files of `GameConfig` and `TaskSysManager`. This edition has no values, texts or tasks for them."""

from kit import *

property_list(("config/config.xml", "config/en.xml"), {})
plain("config/Tasks.csv", "Name,Group,Desc,Stage,ActGoto,RwdDiamond\r\n")
