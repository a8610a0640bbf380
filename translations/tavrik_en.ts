<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>tavrik::CBasicSettingDlg</name>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>DMX Hold Time:</source>
        <translation>DMX Hold Time:</translation>
    </message>
    <message>
        <source>Display Hold Time:</source>
        <translation>Display Hold Time:</translation>
    </message>
    <message>
        <source>IP Type:</source>
        <translation>IP Type:</translation>
    </message>
    <message>
        <source>RDM Enable:</source>
        <translation>RDM Enable:</translation>
    </message>
</context>
<context>
    <name>tavrik::CBrisaNodeBSettingDlg</name>
    <message>
        <source>DMX Address :</source>
        <translation>DMX Address:</translation>
    </message>
    <message>
        <source>DMX CH Mode:</source>
        <translation>DMX CH Mode:</translation>
    </message>
</context>
<context>
    <name>tavrik::CDlgEmKlingNetSetPage</name>
    <message>
        <source>Pixel width:</source>
        <translation>Pixel width:</translation>
    </message>
    <message>
        <source>Pixel height:</source>
        <translation>Pixel height:</translation>
    </message>
    <message>
        <source>Pixel colors:</source>
        <translation>Pixel colors:</translation>
    </message>
</context>
<context>
    <name>tavrik::CGannetPortSettingDlg</name>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>RDM Enable</source>
        <translation>RDM Enable</translation>
    </message>
    <message>
        <source>Merge:</source>
        <translation>Merge:</translation>
    </message>
    <message>
        <source>Frame Rate
(10-40):</source>
        <translation>Frame Rate
(10-40):</translation>
    </message>
    <message>
        <source>Unicast:</source>
        <translation>Unicast:</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>sACN:</source>
        <translation>sACN:</translation>
    </message>
    <message>
        <source>Art-Net Port-Address</source>
        <translation>Art-Net Port-Address</translation>
    </message>
</context>
<context>
    <name>tavrik::CGenBasicSettingDlg</name>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Local IP:</source>
        <translation>Local IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
</context>
<context>
    <name>tavrik::CLyraBasicSettingDlg</name>
    <message>
        <source>Net(0-127):</source>
        <translation>Net(0-127):</translation>
    </message>
    <message>
        <source>Sub-Uni (0-255):</source>
        <translation>Sub-Uni (0-255):</translation>
    </message>
    <message>
        <source>Number of ports:</source>
        <translation>Number of ports:</translation>
    </message>
    <message>
        <source>Unis Per Port:</source>
        <translation>Unis Per Port:</translation>
    </message>
</context>
<context>
    <name>tavrik::CNodeOptionsDlg</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Parameter settings</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware Version:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware Version:</translation>
    </message>
    <message>
        <source>Module Name:</source>
        <translation>Module Name:</translation>
    </message>
    <message>
        <source>NodeA MAC：</source>
        <translation>NodeA MAC:</translation>
    </message>
    <message>
        <source>NodeB MAC：</source>
        <translation>NodeB MAC:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serial Number:</translation>
    </message>
</context>
<context>
    <name>tavrik::COptionsDialogShell</name>
    <message>
        <source>Read again</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>%1 %2 (%3 of %4)…</source>
        <translation>%1 %2 (%3 of %4)…</translation>
    </message>
    <message>
        <source>Restoring the factory settings…</source>
        <translation>Restoring the factory settings…</translation>
    </message>
    <message>
        <source>Stopping after the exchange under way…</source>
        <translation>Stopping after the exchange under way…</translation>
    </message>
</context>
<context>
    <name>tavrik::CPortSettingDlg</name>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Net(0-127):</source>
        <translation>Net(0-127):</translation>
    </message>
    <message>
        <source>Sub-Uni (0-255):</source>
        <translation>Sub-Uni (0-255):</translation>
    </message>
    <message>
        <source>Universe (0-255):</source>
        <translation>Universe (0-255):</translation>
    </message>
    <message>
        <source>Merge:</source>
        <translation>Merge:</translation>
    </message>
    <message>
        <source>Frame Rate
(10-40):</source>
        <translation>Frame Rate
(10-40):</translation>
    </message>
    <message>
        <source>Unicast:</source>
        <translation>Unicast:</translation>
    </message>
</context>
<context>
    <name>tavrik::CRT5350OptionsDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Parameter settings</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Basic Settings</translation>
    </message>
</context>
<context>
    <name>tavrik::CServerInfoPanel</name>
    <message>
        <source>Basic Information</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware Version:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware Version:</translation>
    </message>
    <message>
        <source>Module Name:</source>
        <translation>Module Name:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serial Number:</translation>
    </message>
</context>
</TS>
