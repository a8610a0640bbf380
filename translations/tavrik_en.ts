<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAddressRulesForm</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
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
    <name>ModelText</name>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>unexpected reply</source>
        <translation>unexpected reply</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was written.</source>
        <translation>%1: %2 Nothing was written.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a complete address</source>
        <translation>&quot;%1&quot; is not a complete address</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address (four numbers 0 to 255, as 192.168.1.10)</source>
        <translation>&quot;%1&quot; is not an address (four numbers 0 to 255, as 192.168.1.10)</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Please enter a positive integer.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
    <message>
        <source>%1 is not between %2 and %3</source>
        <translation>%1 is not between %2 and %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3: %4)</source>
        <translation>%1: %2 (%3: %4)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>device</source>
        <translation>device</translation>
    </message>
    <message>
        <source>information</source>
        <translation>information</translation>
    </message>
    <message>
        <source>network</source>
        <translation>network</translation>
    </message>
    <message>
        <source>ports1</source>
        <translation>ports1</translation>
    </message>
    <message>
        <source>ports2</source>
        <translation>ports2</translation>
    </message>
    <message>
        <source>ports3</source>
        <translation>ports3</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>wireless</source>
        <translation>wireless</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>serial port</translation>
    </message>
    <message>
        <source>operation mode</source>
        <translation>operation mode</translation>
    </message>
    <message>
        <source>restore defaults</source>
        <translation>restore defaults</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalid</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>not read</translation>
    </message>
    <message>
        <source>stopped before it</source>
        <translation>stopped before it</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>no device</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nothing written</source>
        <translation>%1; nothing written</translation>
    </message>
    <message>
        <source>%1; written: %2</source>
        <translation>%1; written: %2</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>%1: factory settings restored</source>
        <translation>%1: factory settings restored</translation>
    </message>
    <message>
        <source>%1; reading: %2</source>
        <translation>%1; reading: %2</translation>
    </message>
    <message>
        <source>Restore the factory settings of %1? All its settings will be lost.</source>
        <translation>Restore the factory settings of %1? All its settings will be lost.</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>written %1</translation>
    </message>
    <message>
        <source>%1: %2.
</source>
        <translation>%1: %2.
</translation>
    </message>
    <message>
        <source>Nothing changed; apply sent again</source>
        <translation>Nothing changed; apply sent again</translation>
    </message>
    <message>
        <source>Nothing changed</source>
        <translation>Nothing changed</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>factory settings restored</source>
        <translation>factory settings restored</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nothing written</translation>
    </message>
    <message>
        <source>holds at most %1 characters (%2 given)</source>
        <translation>holds at most %1 characters (%2 given)</translation>
    </message>
    <message>
        <source>2.x.x.x(Auto)</source>
        <translation>2.x.x.x(Auto)</translation>
    </message>
    <message>
        <source>10.x.x.x(Auto)</source>
        <translation>10.x.x.x(Auto)</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Custom IP</source>
        <translation>Custom IP</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Forever</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 seconds</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 seconds</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 seconds</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Always On</translation>
    </message>
    <message>
        <source>1 minutes</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Mode 3</translation>
    </message>
    <message>
        <source>Mode 4</source>
        <translation>Mode 4</translation>
    </message>
    <message>
        <source>Mode 5</source>
        <translation>Mode 5</translation>
    </message>
    <message>
        <source>Mode 6</source>
        <translation>Mode 6</translation>
    </message>
    <message>
        <source>Mode 7</source>
        <translation>Mode 7</translation>
    </message>
    <message>
        <source>Mode 8</source>
        <translation>Mode 8</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Normal mode</translation>
    </message>
    <message>
        <source>Slave mode</source>
        <translation>Slave mode</translation>
    </message>
    <message>
        <source>Auto mode</source>
        <translation>Auto mode</translation>
    </message>
    <message>
        <source>Sound mode</source>
        <translation>Sound mode</translation>
    </message>
    <message>
        <source>Art-Net</source>
        <translation>Art-Net</translation>
    </message>
    <message>
        <source>sACN</source>
        <translation>sACN</translation>
    </message>
    <message>
        <source>Kling-Net</source>
        <translation>Kling-Net</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>HTP</source>
        <translation>HTP</translation>
    </message>
    <message>
        <source>LTP</source>
        <translation>LTP</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Real serial port mode</source>
        <translation>Real serial port mode</translation>
    </message>
    <message>
        <source>TCP server mode</source>
        <translation>TCP server mode</translation>
    </message>
    <message>
        <source>TCP client mode</source>
        <translation>TCP client mode</translation>
    </message>
    <message>
        <source>UDP mode</source>
        <translation>UDP mode</translation>
    </message>
    <message>
        <source>%1 TCP keep-alive time</source>
        <translation>%1 TCP keep-alive time</translation>
    </message>
    <message>
        <source>%1 target IP address %2</source>
        <translation>%1 target IP address %2</translation>
    </message>
    <message>
        <source>%1 target port %2</source>
        <translation>%1 target port %2</translation>
    </message>
    <message>
        <source>TCP local port</source>
        <translation>TCP local port</translation>
    </message>
    <message>
        <source>UDP listen port</source>
        <translation>UDP listen port</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NONE</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>ODD</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>EVEN</translation>
    </message>
    <message>
        <source>MARK</source>
        <translation>MARK</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>SPACE</translation>
    </message>
    <message>
        <source>Static IP address</source>
        <translation>Static IP address</translation>
    </message>
    <message>
        <source>Dynamic IP address (DHCP)</source>
        <translation>Dynamic IP address (DHCP)</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Local IP address</source>
        <translation>Local IP address</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>Preferred DNS</source>
        <translation>Preferred DNS</translation>
    </message>
    <message>
        <source>Alternate DNS</source>
        <translation>Alternate DNS</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>Wireless settings</source>
        <translation>Wireless settings</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Serial port settings</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Local IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnet Mask</translation>
    </message>
    <message>
        <source>This page is a temporary configuration, after power off loss, mainly for the convenience of changing IP address into the Webpage configuration</source>
        <translation>This page is a temporary configuration, lost at power off, mainly for changing the IP address so that the web page can be reached</translation>
    </message>
    <message>
        <source>WEP key %1</source>
        <translation>WEP key %1</translation>
    </message>
    <message>
        <source>Access point (AP) mode</source>
        <translation>Access point (AP) mode</translation>
    </message>
    <message>
        <source>Wireless client mode</source>
        <translation>Wireless client mode</translation>
    </message>
    <message>
        <source>No encryption</source>
        <translation>No encryption</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-Personal</source>
        <translation>WPA-Personal</translation>
    </message>
    <message>
        <source>WPA2-Personal</source>
        <translation>WPA2-Personal</translation>
    </message>
    <message>
        <source>64bit(10 hex digts)</source>
        <translation>64 bit (10 hex digits)</translation>
    </message>
    <message>
        <source>128bit(26 hex digts)</source>
        <translation>128 bit (26 hex digits)</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>WEP key 1</source>
        <translation>WEP key 1</translation>
    </message>
    <message>
        <source>WEP key 2</source>
        <translation>WEP key 2</translation>
    </message>
    <message>
        <source>WEP key 3</source>
        <translation>WEP key 3</translation>
    </message>
    <message>
        <source>WEP key 4</source>
        <translation>WEP key 4</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>TKIP and AES</source>
        <translation>TKIP and AES</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Network name (SSID)</source>
        <translation>Network name (SSID)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>NodeA Settings</source>
        <translation>NodeA Settings</translation>
    </message>
    <message>
        <source>NodeB Settings</source>
        <translation>NodeB Settings</translation>
    </message>
    <message>
        <source>Universe Settings</source>
        <translation>Universe Settings</translation>
    </message>
    <message>
        <source>DMX Settings</source>
        <translation>DMX Settings</translation>
    </message>
    <message>
        <source>Kling-Net Settings</source>
        <translation>Kling-Net Settings</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Basic Settings</translation>
    </message>
    <message>
        <source>%1 is busy: %2.</source>
        <translation>%1 is busy: %2.</translation>
    </message>
    <message>
        <source>%1 Local IP</source>
        <translation>%1 Local IP</translation>
    </message>
    <message>
        <source>%1 Subnet Mask</source>
        <translation>%1 Subnet Mask</translation>
    </message>
    <message>
        <source>%1 Gateway</source>
        <translation>%1 Gateway</translation>
    </message>
    <message>
        <source>DMX %1 Frame Rate</source>
        <translation>DMX %1 Frame Rate</translation>
    </message>
    <message>
        <source>DMX %1 Universe</source>
        <translation>DMX %1 Universe</translation>
    </message>
    <message>
        <source>DMX %1 Unicast</source>
        <translation>DMX %1 Unicast</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>Sub-Uni</source>
        <translation>Sub-Uni</translation>
    </message>
    <message>
        <source>%1 and %2 both output universe %3</source>
        <translation>%1 and %2 both output universe %3</translation>
    </message>
    <message>
        <source>%1 and %2 all output universe %3</source>
        <translation>%1 and %2 all output universe %3</translation>
    </message>
    <message>
        <source>Can&apos;t Open file </source>
        <translation>Can&apos;t open the file.</translation>
    </message>
    <message>
        <source>Error: read file</source>
        <translation>Error while reading the file.</translation>
    </message>
    <message>
        <source>The upgrade file is empty: there is nothing to send!</source>
        <translation>The upgrade file is empty: there is nothing to send!</translation>
    </message>
    <message>
        <source>The upgrade file is not a regular file (a FIFO or a device): it is not read!</source>
        <translation>The upgrade file is not a regular file (a FIFO or a device): it is not read!</translation>
    </message>
    <message>
        <source>The upgrade file is too large: at most 65536 blocks of 256 bytes (16 MiB) can be numbered!</source>
        <translation>The upgrade file is too large: at most 65536 blocks of 256 bytes (16 MiB) can be numbered!</translation>
    </message>
    <message>
        <source>%1 packets a second from each interface; one cycle of %2 block(s) takes %3 %4</source>
        <translation>%1 packets a second from each interface; one cycle of %2 block(s) takes %3 %4</translation>
    </message>
    <message>
        <source>no pace: as fast as the sockets allow</source>
        <translation>no pace: as fast as the sockets allow</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>connection lost (%1), reconnecting</source>
        <translation>connection lost (%1), reconnecting</translation>
    </message>
    <message>
        <source>cannot connect (%1), retrying</source>
        <translation>cannot connect (%1), retrying</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>connecting</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>connection refused, retrying</source>
        <translation>connection refused, retrying</translation>
    </message>
    <message>
        <source>connection lost, reconnecting</source>
        <translation>connection lost, reconnecting</translation>
    </message>
    <message>
        <source>cannot connect, retrying</source>
        <translation>cannot connect, retrying</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>%1 -&gt; %2, port index %3: stored in the driver&apos;s configuration.
</source>
        <translation>%1 -&gt; %2, port index %3: stored in the driver&apos;s configuration.
</translation>
    </message>
    <message>
        <source>The mapping of %1 was not stored: changing the driver&apos;s configuration needs administrator rights.</source>
        <translation>The mapping of %1 was not stored: changing the driver&apos;s configuration needs administrator rights.</translation>
    </message>
    <message>
        <source>The mapping of %1 was not stored: the driver&apos;s configuration cannot be written.</source>
        <translation>The mapping of %1 was not stored: the driver&apos;s configuration cannot be written.</translation>
    </message>
    <message>
        <source>written</source>
        <translation>written</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>held</source>
        <translation>held</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>the file&apos;s device %1 is a %2, this device a %3; settings go only to a device of the same family; nothing written</source>
        <translation>the file&apos;s device %1 is a %2, this device a %3; settings go only to a device of the same family; nothing written</translation>
    </message>
    <message>
        <source>the file holds no settings for %1 (exported without --settings, or its reading failed); nothing written</source>
        <translation>the file holds no settings for %1 (exported without --settings, or its reading failed); nothing written</translation>
    </message>
    <message>
        <source>reading the device failed (%1); nothing written</source>
        <translation>reading the device failed (%1); nothing written</translation>
    </message>
    <message>
        <source>the file&apos;s %1 block does not fit this device; nothing written</source>
        <translation>the file&apos;s %1 block does not fit this device; nothing written</translation>
    </message>
    <message>
        <source>the file&apos;s %1 block is refused by its page (%2); nothing written</source>
        <translation>the file&apos;s %1 block is refused by its page (%2); nothing written</translation>
    </message>
    <message>
        <source>working</source>
        <translation>working</translation>
    </message>
    <message>
        <source>reading its settings</source>
        <translation>reading its settings</translation>
    </message>
    <message>
        <source>writing its settings</source>
        <translation>writing its settings</translation>
    </message>
    <message>
        <source>restoring its factory settings</source>
        <translation>restoring its factory settings</translation>
    </message>
    <message>
        <source>being queried</source>
        <translation>being queried</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>cannot be opened (%1)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>larger than %1</source>
        <translation>larger than %1</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>is not a regular file (a FIFO, device or socket); it is not read</source>
        <translation>is not a regular file (a FIFO, device or socket); it is not read</translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation>cannot be written (%1)</translation>
    </message>
    <message>
        <source>cannot be written (%1 in %2)</source>
        <translation>cannot be written (%1 in %2)</translation>
    </message>
    <message>
        <source>is a symbolic link to nothing; it is left alone</source>
        <translation>is a symbolic link to nothing; it is left alone</translation>
    </message>
    <message>
        <source>is a folder; give a file name</source>
        <translation>is a folder; give a file name</translation>
    </message>
    <message>
        <source>is not a regular file (a FIFO, device or socket); it is left alone</source>
        <translation>is not a regular file (a FIFO, device or socket); it is left alone</translation>
    </message>
    <message>
        <source>is not a regular file (a device); it is left alone</source>
        <translation>is not a regular file (a device); it is left alone</translation>
    </message>
    <message>
        <source>cannot be written (disk full?)</source>
        <translation>cannot be written (disk full?)</translation>
    </message>
    <message>
        <source>reading its settings failed (%1)</source>
        <translation>reading its settings failed (%1)</translation>
    </message>
    <message>
        <source>no setting %1: left out</source>
        <translation>no setting %1: left out</translation>
    </message>
    <message>
        <source>no address left for it in %1 (mask %2) after %3; none is reused</source>
        <translation>no address left for it in %1 (mask %2) after %3; none is reused</translation>
    </message>
    <message>
        <source>its pages&apos; rules give it universes %1 instead of %2 (ports of one mode share Net and Sub-Net; start it on a new Sub-Net)</source>
        <translation>its pages&apos; rules give it universes %1 instead of %2 (ports of one mode share Net and Sub-Net; start it on a new Sub-Net)</translation>
    </message>
    <message>
        <source>no IP address setting: the address is left as it is</source>
        <translation>no IP address setting: the address is left as it is</translation>
    </message>
    <message>
        <source>no gateway setting: the gateway is left out</source>
        <translation>no gateway setting: the gateway is left out</translation>
    </message>
    <message>
        <source>no universe settings: universes left as they are</source>
        <translation>no universe settings: universes left as they are</translation>
    </message>
    <message>
        <source>no device name setting: the name is left as it is</source>
        <translation>no device name setting: the name is left as it is</translation>
    </message>
    <message>
        <source>its name cannot be set on this device: left as it is</source>
        <translation>its name cannot be set on this device: left as it is</translation>
    </message>
    <message>
        <source>same address</source>
        <translation>same address</translation>
    </message>
    <message>
        <source>shared universe</source>
        <translation>shared universe</translation>
    </message>
    <message>
        <source>outside subnet</source>
        <translation>outside subnet</translation>
    </message>
    <message>
        <source>gateway outside subnet</source>
        <translation>gateway outside subnet</translation>
    </message>
    <message>
        <source>unclosed { at character %1</source>
        <translation>unclosed { at character %1</translation>
    </message>
    <message>
        <source>unknown placeholder {%1} (known: {n}, {n:02}, {type}, {old})</source>
        <translation>unknown placeholder {%1} (known: {n}, {n:02}, {type}, {old})</translation>
    </message>
    <message>
        <source>a lone } at character %1 (write }} for the brace)</source>
        <translation>a lone } at character %1 (write }} for the brace)</translation>
    </message>
    <message>
        <source>not an IPv4 address: %1</source>
        <translation>not an IPv4 address: %1</translation>
    </message>
    <message>
        <source>expected 1 to %1 (as the device list numbers them), got %2</source>
        <translation>expected 1 to %1 (as the device list numbers them), got %2</translation>
    </message>
    <message>
        <source>%1 is not a subnet mask</source>
        <translation>%1 is not a subnet mask</translation>
    </message>
    <message>
        <source>%1 is not a host address of its subnet</source>
        <translation>%1 is not a host address of its subnet</translation>
    </message>
    <message>
        <source>%1 is not a host address of its subnet (mask %2)</source>
        <translation>%1 is not a host address of its subnet (mask %2)</translation>
    </message>
    <message>
        <source>gateway %1 is outside the subnet of %2 (mask %3)</source>
        <translation>gateway %1 is outside the subnet of %2 (mask %3)</translation>
    </message>
    <message>
        <source>%1 is also the address of %2</source>
        <translation>%1 is also the address of %2</translation>
    </message>
    <message>
        <source>universe %1 also output by %2</source>
        <translation>universe %1 also output by %2</translation>
    </message>
    <message>
        <source>universes %1 also output by %2</source>
        <translation>universes %1 also output by %2</translation>
    </message>
    <message>
        <source>not written: %1 (%2)</source>
        <translation>not written: %1 (%2)</translation>
    </message>
    <message>
        <source>nothing to change; nothing sent</source>
        <translation>nothing to change; nothing sent</translation>
    </message>
    <message>
        <source>the pages build the blocks the device holds; nothing sent</source>
        <translation>the pages build the blocks the device holds; nothing sent</translation>
    </message>
    <message>
        <source>cancelled before it was written</source>
        <translation>cancelled before it was written</translation>
    </message>
    <message>
        <source>%1 bytes, a device record has 88</source>
        <translation>%1 bytes, a device record has 88</translation>
    </message>
    <message>
        <source>%1 bytes, the block has %2</source>
        <translation>%1 bytes, the block has %2</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source>%1 is not the version this program reads (%2)</source>
        <translation>%1 is not the version this program reads (%2)</translation>
    </message>
    <message>
        <source>MAC %1 is named twice (devices[%2] too)</source>
        <translation>MAC %1 is named twice (devices[%2] too)</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>not a text</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>too long</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>not hex</source>
        <translation>not hex</translation>
    </message>
    <message>
        <source>does not match the record</source>
        <translation>does not match the record</translation>
    </message>
    <message>
        <source>not an IPv4 address</source>
        <translation>not an IPv4 address</translation>
    </message>
    <message>
        <source>not true or false</source>
        <translation>not true or false</translation>
    </message>
    <message>
        <source>not an object of texts</source>
        <translation>not an object of texts</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>not a list</translation>
    </message>
    <message>
        <source>this device type has no such block</source>
        <translation>this device type has no such block</translation>
    </message>
    <message>
        <source>not a site file (a JSON object)</source>
        <translation>not a site file (a JSON object)</translation>
    </message>
    <message>
        <source>missing or not a whole number</source>
        <translation>missing or not a whole number</translation>
    </message>
    <message>
        <source>missing or not a list</source>
        <translation>missing or not a list</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>not JSON</translation>
    </message>
</context>
<context>
    <name>tavrik::AboutDialog</name>
    <message>
        <source>About Tavrik</source>
        <translation>About Tavrik</translation>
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
    <name>tavrik::CConfigurationListCtrl</name>
    <message>
        <source>&amp;Query</source>
        <translation>&amp;Query</translation>
    </message>
    <message>
        <source>Ask the device for its record again</source>
        <translation>Ask the device for its record again</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>Copy the selected rows as tab-separated text</source>
        <translation>Copy the selected rows as tab-separated text</translation>
    </message>
    <message>
        <source>Query: %1 answered; its row is up to date.
</source>
        <translation>Query: %1 answered; its row is up to date.
</translation>
    </message>
    <message>
        <source>Query: %1 did not answer; its row is unchanged.
</source>
        <translation>Query: %1 did not answer; its row is unchanged.
</translation>
    </message>
    <message>
        <source>Query: %1
</source>
        <translation>Query: %1
</translation>
    </message>
    <message>
        <source>%1 Its row is not read again.
</source>
        <translation>%1 Its row is not read again.
</translation>
    </message>
</context>
<context>
    <name>tavrik::CCustomerFirmwareUpgrade</name>
    <message>
        <source>Customer firmware upgrade</source>
        <translation>Customer firmware upgrade</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>File path:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Can not create Search Socket!</source>
        <translation>Cannot create the search socket!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>File (*.*) All Files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Please select the upgrade file!</source>
        <translation>Please select the upgrade file!</translation>
    </message>
    <message>
        <source>No network interface to send from: nothing can be sent!</source>
        <translation>No network interface to send from: nothing can be sent!</translation>
    </message>
    <message>
        <source>The setting Firmware/PacketsPerSecond is not a whole number of packets a second from 0 to %1: nothing sent!</source>
        <translation>The setting Firmware/PacketsPerSecond is not a whole number of packets a second from 0 to %1: nothing sent!</translation>
    </message>
    <message numerus="yes">
        <source>%n whole cycle(s) through the file sent</source>
        <translation>
            <numerusform>%n whole cycle through the file sent</numerusform>
            <numerusform>%n whole cycles through the file sent</numerusform>
        </translation>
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
    <name>tavrik::CIpSearchDlg</name>
    <message>
        <source>IP Search</source>
        <translation>IP Search</translation>
    </message>
    <message>
        <source>Search address</source>
        <translation>Search address</translation>
    </message>
    <message>
        <source>Search at this address instead of the broadcast address
(a device, or a subnet&apos;s broadcast address, behind a router):</source>
        <translation>Search at this address instead of the broadcast address
(a device, or a subnet&apos;s broadcast address, behind a router):</translation>
    </message>
    <message>
        <source>Type a whole address: four numbers from 0 to 255 separated by dots.</source>
        <translation>Type a whole address: four numbers from 0 to 255 separated by dots.</translation>
    </message>
    <message>
        <source>0.0.0.0 is no device&apos;s address.</source>
        <translation>0.0.0.0 is no device&apos;s address.</translation>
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
    <name>tavrik::CMainFrame</name>
    <message>
        <source>The list is full at %1 devices: devices that answered after that are not listed.
</source>
        <translation>The list is full at %1 devices: devices that answered after that are not listed.
</translation>
    </message>
    <message>
        <source> The list is kept as it was.
</source>
        <translation> The list is kept as it was.
</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Broadcast Search</source>
        <translation>&amp;Broadcast Search</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>&amp;IP Search ...</source>
        <translation>&amp;IP Search ...</translation>
    </message>
    <message>
        <source>IP Search</source>
        <translation>IP Search</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>&amp;Config</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>&amp;Web Config</source>
        <translation>&amp;Web Config</translation>
    </message>
    <message>
        <source>Web Config</source>
        <translation>Web Config</translation>
    </message>
    <message>
        <source>Customer Firmware &amp;Upgrade ...</source>
        <translation>Customer Firmware &amp;Upgrade ...</translation>
    </message>
    <message>
        <source>C&amp;lear All Devices ...</source>
        <translation>C&amp;lear All Devices ...</translation>
    </message>
    <message>
        <source>Clear All Devices</source>
        <translation>Clear All Devices</translation>
    </message>
    <message>
        <source>&amp;Filter the List</source>
        <translation>&amp;Filter the List</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;About ...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translation>&amp;Status bar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Filter: type, model, MAC, IP address, name or description (Ctrl+F)</source>
        <translation>Filter: type, model, MAC, IP address, name or description (Ctrl+F)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>&amp;COM Mapping List</source>
        <translation>&amp;COM Mapping List</translation>
    </message>
    <message>
        <source>COM Mapping List</source>
        <translation>COM Mapping List</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
    <message>
        <source>&amp;Import ...</source>
        <translation>&amp;Import ...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>&amp;Export ...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Restore settings…</source>
        <translation>&amp;Restore settings…</translation>
    </message>
    <message>
        <source>A&amp;ddress Devices…</source>
        <translation>A&amp;ddress Devices…</translation>
    </message>
    <message>
        <source>Address the selected devices (or all shown) by rules, previewed first</source>
        <translation>Address the selected devices (or all shown) by rules, previewed first</translation>
    </message>
    <message>
        <source>Import: searching for devices, %1 s left…</source>
        <translation>Import: searching for devices, %1 s left…</translation>
    </message>
    <message>
        <source>&amp;Refresh every</source>
        <translation>&amp;Refresh every</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Off</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>Search again in the background and mark devices that stop answering</source>
        <translation>Search again in the background and mark devices that stop answering</translation>
    </message>
    <message>
        <source>Import: %1 Nothing was compared.
</source>
        <translation>Import: %1 Nothing was compared.
</translation>
    </message>
    <message>
        <source>Refresh: %1</source>
        <translation>Refresh: %1</translation>
    </message>
    <message>
        <source>Import: searching for devices…</source>
        <translation>Import: searching for devices…</translation>
    </message>
    <message>
        <source>The device list is empty already.
</source>
        <translation>The device list is empty already.
</translation>
    </message>
    <message>
        <source>Remove all %1 devices from the list? A search finds them again.</source>
        <translation>Remove all %1 devices from the list? A search finds them again.</translation>
    </message>
    <message>
        <source>The device list is cleared.
</source>
        <translation>The device list is cleared.
</translation>
    </message>
    <message numerus="yes">
        <source>%n Device(s) is Finded.
</source>
        <translation>
            <numerusform>%n device found.
</numerusform>
            <numerusform>%n devices found.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IP Search at %1: %n device(s) answered, %3 of them new in the list.
</source>
        <translation>
            <numerusform>IP Search at %1: %n device answered, %3 of them new in the list.
</numerusform>
            <numerusform>IP Search at %1: %n devices answered, %3 of them new in the list.
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrik::CNetworkSettingDlg</name>
    <message>
        <source>Local IP Address:</source>
        <translation>Local IP Address:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Default Gateway:</translation>
    </message>
    <message>
        <source>Preferred DNS:</source>
        <translation>Preferred DNS:</translation>
    </message>
    <message>
        <source>Alternate DNS:</source>
        <translation>Alternate DNS:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>IP Address Type:</source>
        <translation>IP Address Type:</translation>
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
    <name>tavrik::COpModeSettingDlg</name>
    <message>
        <source>Serial Server Mode:</source>
        <translation>Serial Server Mode:</translation>
    </message>
    <message>
        <source>TCP Local Port:</source>
        <translation>TCP Local Port:</translation>
    </message>
    <message>
        <source>UDP Listen Port:</source>
        <translation>UDP Listen Port:</translation>
    </message>
    <message>
        <source>TCP Keep-Alive Time:</source>
        <translation>TCP Keep-Alive Time:</translation>
    </message>
    <message>
        <source>(0-99 min)</source>
        <translation>(0-99 min)</translation>
    </message>
    <message>
        <source>Target IP Address %1:</source>
        <translation>Target IP Address %1:</translation>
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
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Writing</translation>
    </message>
</context>
<context>
    <name>tavrik::COptionsDlg</name>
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
    <name>tavrik::CPreviewEdit</name>
    <message>
        <source>--Information--</source>
        <translation>--Information--</translation>
    </message>
</context>
<context>
    <name>tavrik::CPreviewPane</name>
    <message>
        <source>Info:  </source>
        <translation>Info:  </translation>
    </message>
    <message>
        <source>Operation result information</source>
        <translation>Operation result information</translation>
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
    <name>tavrik::CSearchDlg</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Searching for devices</source>
        <translation>Searching for devices</translation>
    </message>
    <message>
        <source>The list is full at %1 devices; devices that answered after that are not listed.</source>
        <translation>The list is full at %1 devices; devices that answered after that are not listed.</translation>
    </message>
    <message numerus="yes">
        <source>%n  second  left</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrik::CSecretEdit</name>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>tavrik::CSerialSettingDlg</name>
    <message>
        <source>Serial Port Parameters</source>
        <translation>Serial Port Parameters</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Baud Rate:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Data Bits:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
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
    <message>
        <source>Lan MAC：</source>
        <translation>LAN MAC:</translation>
    </message>
    <message>
        <source>Wlan MAC：</source>
        <translation>WLAN MAC:</translation>
    </message>
</context>
<context>
    <name>tavrik::CWirelessSettingDlg</name>
    <message>
        <source>Wireless Mode:</source>
        <translation>Wireless Mode:</translation>
    </message>
    <message>
        <source>Network Name (SSID):</source>
        <translation>Network Name (SSID):</translation>
    </message>
    <message>
        <source>Wireless Security:</source>
        <translation>Wireless Security:</translation>
    </message>
    <message>
        <source>WEP Encryption:</source>
        <translation>WEP Encryption:</translation>
    </message>
    <message>
        <source>Default WEP Key:</source>
        <translation>Default WEP Key:</translation>
    </message>
    <message>
        <source>Key Format:</source>
        <translation>Key Format:</translation>
    </message>
    <message>
        <source>WEP Key %1</source>
        <translation>WEP Key %1</translation>
    </message>
    <message>
        <source>WEP Key %1:</source>
        <translation>WEP Key %1:</translation>
    </message>
    <message>
        <source>Cipher:</source>
        <translation>Cipher:</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Passphrase:</translation>
    </message>
</context>
<context>
    <name>tavrik::Columns</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>Uni_count</source>
        <translation>Universe count</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Last seen</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
</context>
<context>
    <name>tavrik::Commands</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>IP Search</source>
        <translation>IP Search</translation>
    </message>
    <message>
        <source>Clear All Devices</source>
        <translation>Clear All Devices</translation>
    </message>
    <message>
        <source>Import Devie infomation</source>
        <translation>Import device information</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export Devie infomation</source>
        <translation>Export device information</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Web Config</source>
        <translation>Web Config</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
</context>
<context>
    <name>tavrik::DeviceTableModel</name>
    <message>
        <source>Querying…</source>
        <translation>Querying…</translation>
    </message>
    <message>
        <source>offline, %1</source>
        <translation>offline, %1</translation>
    </message>
    <message>
        <source>The first universe counted from 1, then as Net-Sub-Universe</source>
        <translation>The first universe counted from 1, then as Net-Sub-Universe</translation>
    </message>
    <message>
        <source>not reachable from this computer by its address</source>
        <translation>not reachable from this computer by its address</translation>
    </message>
    <message>
        <source>another device</source>
        <translation>another device</translation>
    </message>
    <message>
        <source>Same IP address as %1</source>
        <translation>Same IP address as %1</translation>
    </message>
    <message>
        <source>Universes overlap with %1</source>
        <translation>Universes overlap with %1</translation>
    </message>
</context>
<context>
    <name>tavrik::DeviceTexts</name>
    <message>
        <source>now</source>
        <translation>now</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 device</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 devices</translation>
    </message>
    <message>
        <source>
Its %1 outputs: %2 to %3.</source>
        <translation>
Its %1 outputs: %2 to %3.</translation>
    </message>
    <message>
        <source>This program has no configuration dialog for %1 devices.</source>
        <translation>This program has no configuration dialog for %1 devices.</translation>
    </message>
</context>
<context>
    <name>tavrik::Messages</name>
    <message>
        <source>Initialisation of the Windows communication ports failed.</source>
        <translation>Initialisation of the Windows communication ports failed.</translation>
    </message>
    <message>
        <source>Can not create Search Socket!</source>
        <translation>Cannot create the search socket!</translation>
    </message>
    <message>
        <source>A broadcast storm may be under way; disconnect the wired network and try again!!!</source>
        <translation>A broadcast storm may be under way; disconnect the wired network and try again!!!</translation>
    </message>
</context>
<context>
    <name>tavrik::Startup</name>
    <message>
        <source>The COM registry sample cannot be read: %1</source>
        <translation>The COM registry sample cannot be read: %1</translation>
    </message>
    <message>
        <source>The demonstration fleet cannot start: %1</source>
        <translation>The demonstration fleet cannot start: %1</translation>
    </message>
</context>
<context>
    <name>tavrik::comports::CComMappingListCtrl</name>
    <message>
        <source>COM Port</source>
        <translation>COM Port</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Port Index</source>
        <translation>Port Index</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Open as Terminal...</source>
        <translation>Open as Terminal...</translation>
    </message>
    <message>
        <source>Close Terminal</source>
        <translation>Close Terminal</translation>
    </message>
    <message>
        <source>TCP port of the device server of COM%1 (TCP server mode):</source>
        <translation>TCP port of the device server of COM%1 (TCP server mode):</translation>
    </message>
    <message>
        <source>COM%1 cannot be opened as a terminal: %2</source>
        <translation>COM%1 cannot be opened as a terminal: %2</translation>
    </message>
    <message>
        <source>COM%1 is open as %2, bridged to %3:%4.
</source>
        <translation>COM%1 is open as %2, bridged to %3:%4.
</translation>
    </message>
</context>
<context>
    <name>tavrik::comports::ComMappingForm</name>
    <message>
        <source>Device IP</source>
        <translation>Device IP</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM Port</translation>
    </message>
    <message>
        <source>Port Index</source>
        <translation>Port Index</translation>
    </message>
    <message>
        <source>Invalid port ID</source>
        <translation>Invalid port ID</translation>
    </message>
</context>
<context>
    <name>tavrik::site::CAddressDevicesDlg</name>
    <message>
        <source>nothing to change</source>
        <translation>nothing to change</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>conflict: %1</source>
        <translation>conflict: %1</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>Address Devices</source>
        <translation>Address Devices</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Check / outcome</source>
        <translation>Check / outcome</translation>
    </message>
    <message>
        <source>Write &amp;anyway: I accept the conflicts</source>
        <translation>Write &amp;anyway: I accept the conflicts</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rules for %1, in the list&apos;s order:</source>
        <translation>Rules for %1, in the list&apos;s order:</translation>
    </message>
    <message>
        <source>being read for Address Devices</source>
        <translation>being read for Address Devices</translation>
    </message>
    <message>
        <source>cancelled before it was read</source>
        <translation>cancelled before it was read</translation>
    </message>
    <message>
        <source>Reading %1 of %2: %3</source>
        <translation>Reading %1 of %2: %3</translation>
    </message>
    <message>
        <source>Check at least one rule.</source>
        <translation>Check at least one rule.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>being written by Address Devices</source>
        <translation>being written by Address Devices</translation>
    </message>
    <message>
        <source>Writing %1 of %2: %3</source>
        <translation>Writing %1 of %2: %3</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>; cancelled before the rest</source>
        <translation>; cancelled before the rest</translation>
    </message>
    <message>
        <source>. The outcome of each device is in the last column.</source>
        <translation>. The outcome of each device is in the last column.</translation>
    </message>
    <message>
        <source>Address Devices: %1: %2: %3
</source>
        <translation>Address Devices: %1: %2: %3
</translation>
    </message>
    <message numerus="yes">
        <source>%n selected device(s)</source>
        <translation>
            <numerusform>%n selected device</numerusform>
            <numerusform>%n selected devices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>all %n device(s) shown</source>
        <translation>
            <numerusform>the %n device shown</numerusform>
            <numerusform>all %n devices shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict(s)</source>
        <translation>
            <numerusform>%n conflict</numerusform>
            <numerusform>%n conflicts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reading %n device(s)…</source>
        <translation>
            <numerusform>Reading %n device…</numerusform>
            <numerusform>Reading %n devices…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n device(s) change</source>
        <translation>
            <numerusform>%1 of %n device changes</numerusform>
            <numerusform>%1 of %n devices change</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n conflict(s): Write is held</source>
        <translation>
            <numerusform>; %n conflict: Write is held</numerusform>
            <numerusform>; %n conflicts: Write is held</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) failed, the others done</source>
        <translation>
            <numerusform>%n device failed, the others done</numerusform>
            <numerusform>%n devices failed, the others done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Address Devices: %n device(s): </source>
        <translation>
            <numerusform>Address Devices: %n device: </numerusform>
            <numerusform>Address Devices: %n devices: </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrik::site::CAddressRulesForm</name>
    <message>
        <source>&amp;IP addresses from</source>
        <translation>&amp;IP addresses from</translation>
    </message>
    <message>
        <source>The first device&apos;s address; the next ones follow</source>
        <translation>The first device&apos;s address; the next ones follow</translation>
    </message>
    <message>
        <source>The subnet mask every device takes</source>
        <translation>The subnet mask every device takes</translation>
    </message>
    <message>
        <source>&amp;Gateway</source>
        <translation>&amp;Gateway</translation>
    </message>
    <message>
        <source>Left as each device holds it unless checked</source>
        <translation>Left as each device holds it unless checked</translation>
    </message>
    <message>
        <source>&amp;Universes from</source>
        <translation>&amp;Universes from</translation>
    </message>
    <message>
        <source>As the device list numbers them; each device takes as many in a row as it has outputs</source>
        <translation>As the device list numbers them; each device takes as many in a row as it has outputs</translation>
    </message>
    <message>
        <source>&amp;Names as</source>
        <translation>&amp;Names as</translation>
    </message>
    <message>
        <source>{n} position from 1, {n:02} padded, {type} the model, {old} the name it holds</source>
        <translation>{n} position from 1, {n:02} padded, {type} the model, {old} the name it holds</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>First address</source>
        <translation>First address</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Name pattern</translation>
    </message>
    <message>
        <source>First universe</source>
        <translation>First universe</translation>
    </message>
</context>
<context>
    <name>tavrik::site::CSiteCompareDlg</name>
    <message>
        <source>Import Devie infomation</source>
        <translation>Import device information</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In the file</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message numerus="yes">
        <source>The %n device(s) that answered match %2.</source>
        <translation>
            <numerusform>The %n device that answered matches %2.</numerusform>
            <numerusform>The %n devices that answered match %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 against the %n device(s) that answered: %3 missing, %4 new, %5 changed.</source>
        <translation>
            <numerusform>%1 against the %n device that answered: %3 missing, %4 new, %5 changed.</numerusform>
            <numerusform>%1 against the %n devices that answered: %3 missing, %4 new, %5 changed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrik::site::CSiteExportDlg</name>
    <message>
        <source>Export Devie infomation</source>
        <translation>Export device information</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stopping after the device being read ...</source>
        <translation>Stopping after the device being read…</translation>
    </message>
    <message>
        <source>Reading %1 of %2: %3</source>
        <translation>Reading %1 of %2: %3</translation>
    </message>
</context>
<context>
    <name>tavrik::site::CSiteRestoreDlg</name>
    <message>
        <source>The device holds the file&apos;s settings already; nothing to write.</source>
        <translation>The device holds the file&apos;s settings already; nothing to write.</translation>
    </message>
    <message>
        <source>Blocks that change: </source>
        <translation>Blocks that change: </translation>
    </message>
    <message>
        <source>Set by the pages, not as in the file: </source>
        <translation>Set by the pages, not as in the file: </translation>
    </message>
    <message>
        <source>Not in the file, left as they are: </source>
        <translation>Not in the file, left as they are: </translation>
    </message>
    <message>
        <source>%1 (bytes %2)</source>
        <translation>%1 (bytes %2)</translation>
    </message>
    <message>
        <source>Restore settings</source>
        <translation>Restore settings</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Writing failed: </source>
        <translation>Writing failed: </translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nothing written</translation>
    </message>
    <message>
        <source>written: </source>
        <translation>written: </translation>
    </message>
</context>
<context>
    <name>tavrik::site::SiteFileTexts</name>
    <message>
        <source>Site files (*.json);;All files (*)</source>
        <translation>Site files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Export Devie infomation</source>
        <translation>Export device information</translation>
    </message>
    <message>
        <source>Read every device&apos;s settings too? Each device is read as its dialog reads it.</source>
        <translation>Read every device&apos;s settings too? Each device is read as its dialog reads it.</translation>
    </message>
    <message>
        <source>Include Wi-Fi keys and passphrases</source>
        <translation>Include Wi-Fi keys and passphrases</translation>
    </message>
    <message>
        <source>
Nothing was done.</source>
        <translation>
Nothing was done.</translation>
    </message>
    <message>
        <source>The file holds neither this device nor one of its family; nothing written.</source>
        <translation>The file holds neither this device nor one of its family; nothing written.</translation>
    </message>
    <message>
        <source>Restore settings</source>
        <translation>Restore settings</translation>
    </message>
    <message>
        <source>Copy the settings of:</source>
        <translation>Copy the settings of:</translation>
    </message>
    <message>
        <source>The device list is empty: search first.</source>
        <translation>The device list is empty: search first.</translation>
    </message>
    <message>
        <source>Export cancelled; nothing written to %1
</source>
        <translation>Export cancelled; nothing written to %1
</translation>
    </message>
    <message>
        <source>Import Devie infomation</source>
        <translation>Import device information</translation>
    </message>
    <message>
        <source>Keep this device&apos;s name and IP addresses?</source>
        <translation>Keep this device&apos;s name and IP addresses?</translation>
    </message>
    <message>
        <source>%1 %2 from %3</source>
        <translation>%1 %2 from %3</translation>
    </message>
    <message>
        <source>Clone onto</source>
        <translation>Clone onto</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) exported to %2</source>
        <translation>
            <numerusform>%n device exported to %2</numerusform>
            <numerusform>%n devices exported to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) could not be read whole. Write %2 with what was read?</source>
        <translation>
            <numerusform>%n device could not be read whole. Write %2 with what was read?</numerusform>
            <numerusform>%n devices could not be read whole. Write %2 with what was read?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export not written: %n device(s) could not be read whole; %2 is left as it was
</source>
        <translation>
            <numerusform>Export not written: %n device could not be read whole; %2 is left as it was
</numerusform>
            <numerusform>Export not written: %n devices could not be read whole; %2 is left as it was
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import: %1 compared with the %n device(s) that answered a fresh search.
</source>
        <translation>
            <numerusform>Import: %1 compared with the %n device that answered a fresh search.
</numerusform>
            <numerusform>Import: %1 compared with the %n devices that answered a fresh search.
</numerusform>
        </translation>
    </message>
</context>
</TS>
