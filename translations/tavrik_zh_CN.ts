<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAddressRulesForm</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
</context>
<context>
    <name>ModelText</name>
    <message>
        <source>ok</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>被拒绝</translation>
    </message>
    <message>
        <source>unexpected reply</source>
        <translation>意外的应答</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was written.</source>
        <translation>%1：%2 未写入任何内容。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a complete address</source>
        <translation>“%1”不是完整的地址</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address (four numbers 0 to 255, as 192.168.1.10)</source>
        <translation>“%1”不是地址（四个 0 到 255 的数字，如 192.168.1.10）</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>请输入一个正整数。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>%1 is not between %2 and %3</source>
        <translation>%1 不在 %2 到 %3 之间</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>“%1”不是整数</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2 (%3: %4)</source>
        <translation>%1：%2（%3：%4）</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>ports1</source>
        <translation>端口1</translation>
    </message>
    <message>
        <source>ports2</source>
        <translation>端口2</translation>
    </message>
    <message>
        <source>ports3</source>
        <translation>端口3</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>wireless</source>
        <translation>无线</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>operation mode</source>
        <translation>操作模式</translation>
    </message>
    <message>
        <source>restore defaults</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>未读取</translation>
    </message>
    <message>
        <source>stopped before it</source>
        <translation>在此之前已停止</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1; nothing written</source>
        <translation>%1；未写入任何内容</translation>
    </message>
    <message>
        <source>%1; written: %2</source>
        <translation>%1；已写入：%2</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>已写入：%1</translation>
    </message>
    <message>
        <source>%1: factory settings restored</source>
        <translation>%1：已恢复出厂设置</translation>
    </message>
    <message>
        <source>%1; reading: %2</source>
        <translation>%1；读取：%2</translation>
    </message>
    <message>
        <source>Restore the factory settings of %1? All its settings will be lost.</source>
        <translation>恢复 %1 的出厂设置？其全部设置将丢失。</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>已写入 %1</translation>
    </message>
    <message>
        <source>%1: %2.
</source>
        <translation>%1：%2。
</translation>
    </message>
    <message>
        <source>Nothing changed; apply sent again</source>
        <translation>没有更改；已再次发送应用</translation>
    </message>
    <message>
        <source>Nothing changed</source>
        <translation>没有更改</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>factory settings restored</source>
        <translation>已恢复出厂设置</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>未写入任何内容</translation>
    </message>
    <message>
        <source>holds at most %1 characters (%2 given)</source>
        <translation>最多容纳 %1 个字符（输入了 %2 个）</translation>
    </message>
    <message>
        <source>2.x.x.x(Auto)</source>
        <translation>2.x.x.x(自动)</translation>
    </message>
    <message>
        <source>10.x.x.x(Auto)</source>
        <translation>10.x.x.x(自动)</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Custom IP</source>
        <translation>自定义 IP</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>1 minutes</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>模式 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>模式 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>模式 3</translation>
    </message>
    <message>
        <source>Mode 4</source>
        <translation>模式 4</translation>
    </message>
    <message>
        <source>Mode 5</source>
        <translation>模式 5</translation>
    </message>
    <message>
        <source>Mode 6</source>
        <translation>模式 6</translation>
    </message>
    <message>
        <source>Mode 7</source>
        <translation>模式 7</translation>
    </message>
    <message>
        <source>Mode 8</source>
        <translation>模式 8</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Slave mode</source>
        <translation>从机模式</translation>
    </message>
    <message>
        <source>Auto mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Sound mode</source>
        <translation>声控模式</translation>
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
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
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
        <translation>备份</translation>
    </message>
    <message>
        <source>Real serial port mode</source>
        <translation>实串口模式</translation>
    </message>
    <message>
        <source>TCP server mode</source>
        <translation>TCP 服务器模式</translation>
    </message>
    <message>
        <source>TCP client mode</source>
        <translation>TCP 客户端模式</translation>
    </message>
    <message>
        <source>UDP mode</source>
        <translation>UDP 模式</translation>
    </message>
    <message>
        <source>%1 TCP keep-alive time</source>
        <translation>%1 TCP 保活时间</translation>
    </message>
    <message>
        <source>%1 target IP address %2</source>
        <translation>%1 目标 IP 地址%2</translation>
    </message>
    <message>
        <source>%1 target port %2</source>
        <translation>%1 目标端口%2</translation>
    </message>
    <message>
        <source>TCP local port</source>
        <translation>TCP 本地端口</translation>
    </message>
    <message>
        <source>UDP listen port</source>
        <translation>UDP 监听端口</translation>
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
        <translation>静态 IP 地址</translation>
    </message>
    <message>
        <source>Dynamic IP address (DHCP)</source>
        <translation>动态 IP 地址(DHCP)</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Local IP address</source>
        <translation>本地IP地址</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>Preferred DNS</source>
        <translation>首选 DNS</translation>
    </message>
    <message>
        <source>Alternate DNS</source>
        <translation>备用 DNS</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Wireless settings</source>
        <translation>无线设置</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>操作模式</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>本地 IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>This page is a temporary configuration, after power off loss, mainly for the convenience of changing IP address into the Webpage configuration</source>
        <translation>此页为临时配置，断电后丢失，主要方便将 IP 地址改为可进入网页配置的地址</translation>
    </message>
    <message>
        <source>WEP key %1</source>
        <translation>WEP 密钥 %1</translation>
    </message>
    <message>
        <source>Access point (AP) mode</source>
        <translation>接入点(AP)模式</translation>
    </message>
    <message>
        <source>Wireless client mode</source>
        <translation>无线客户端模式</translation>
    </message>
    <message>
        <source>No encryption</source>
        <translation>不加密</translation>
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
        <translation>64bit(10 hex digts)</translation>
    </message>
    <message>
        <source>128bit(26 hex digts)</source>
        <translation>128bit(26 hex digts)</translation>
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
        <translation>WEP 密钥1</translation>
    </message>
    <message>
        <source>WEP key 2</source>
        <translation>WEP 密钥2</translation>
    </message>
    <message>
        <source>WEP key 3</source>
        <translation>WEP 密钥3</translation>
    </message>
    <message>
        <source>WEP key 4</source>
        <translation>WEP 密钥4</translation>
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
        <translation>密码串</translation>
    </message>
    <message>
        <source>Network name (SSID)</source>
        <translation>网络名称（SSID）</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>NodeA Settings</source>
        <translation>NodeA 设置</translation>
    </message>
    <message>
        <source>NodeB Settings</source>
        <translation>NodeB 设置</translation>
    </message>
    <message>
        <source>Universe Settings</source>
        <translation>Universe 设置</translation>
    </message>
    <message>
        <source>DMX Settings</source>
        <translation>DMX 设置</translation>
    </message>
    <message>
        <source>Kling-Net Settings</source>
        <translation>Kling-Net 设置</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>%1 is busy: %2.</source>
        <translation>%1 正忙：%2。</translation>
    </message>
    <message>
        <source>%1 Local IP</source>
        <translation>%1 本地 IP</translation>
    </message>
    <message>
        <source>%1 Subnet Mask</source>
        <translation>%1 子网掩码</translation>
    </message>
    <message>
        <source>%1 Gateway</source>
        <translation>%1 网关</translation>
    </message>
    <message>
        <source>DMX %1 Frame Rate</source>
        <translation>DMX %1 帧率</translation>
    </message>
    <message>
        <source>DMX %1 Universe</source>
        <translation>DMX %1 Universe</translation>
    </message>
    <message>
        <source>DMX %1 Unicast</source>
        <translation>DMX %1 单播</translation>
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
        <translation>%1 和 %2 都输出 universe %3</translation>
    </message>
    <message>
        <source>%1 and %2 all output universe %3</source>
        <translation>%1 和 %2 都输出 universe %3</translation>
    </message>
    <message>
        <source>Can&apos;t Open file </source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Error: read file</source>
        <translation>错误：读取文件失败</translation>
    </message>
    <message>
        <source>The upgrade file is empty: there is nothing to send!</source>
        <translation>升级文件为空：没有可发送的内容！</translation>
    </message>
    <message>
        <source>The upgrade file is not a regular file (a FIFO or a device): it is not read!</source>
        <translation>升级文件不是普通文件（FIFO 或设备）：不予读取！</translation>
    </message>
    <message>
        <source>The upgrade file is too large: at most 65536 blocks of 256 bytes (16 MiB) can be numbered!</source>
        <translation>升级文件太大：最多只能编号 65536 个 256 字节的块（16 MiB）！</translation>
    </message>
    <message>
        <source>%1 packets a second from each interface; one cycle of %2 block(s) takes %3 %4</source>
        <translation>每个接口每秒发送 %1 个包；一轮 %2 个块需要 %3 %4</translation>
    </message>
    <message>
        <source>no pace: as fast as the sockets allow</source>
        <translation>不限速：以套接字允许的最快速度发送</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>connection lost (%1), reconnecting</source>
        <translation>连接断开（%1），正在重新连接</translation>
    </message>
    <message>
        <source>cannot connect (%1), retrying</source>
        <translation>无法连接（%1），正在重试</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>connection refused, retrying</source>
        <translation>连接被拒绝，正在重试</translation>
    </message>
    <message>
        <source>connection lost, reconnecting</source>
        <translation>连接断开，正在重新连接</translation>
    </message>
    <message>
        <source>cannot connect, retrying</source>
        <translation>无法连接，正在重试</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>%1 -&gt; %2, port index %3: stored in the driver&apos;s configuration.
</source>
        <translation>%1 -&gt; %2，端口索引 %3：已保存到驱动程序配置中。
</translation>
    </message>
    <message>
        <source>The mapping of %1 was not stored: changing the driver&apos;s configuration needs administrator rights.</source>
        <translation>%1 的映射未保存：更改驱动程序配置需要管理员权限。</translation>
    </message>
    <message>
        <source>The mapping of %1 was not stored: the driver&apos;s configuration cannot be written.</source>
        <translation>%1 的映射未保存：无法写入驱动程序配置。</translation>
    </message>
    <message>
        <source>written</source>
        <translation>已写入</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>未改变</translation>
    </message>
    <message>
        <source>held</source>
        <translation>暂缓</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>the file&apos;s device %1 is a %2, this device a %3; settings go only to a device of the same family; nothing written</source>
        <translation>文件中的设备 %1 是 %2，此设备是 %3；设置只能写入同一系列的设备；未写入任何内容</translation>
    </message>
    <message>
        <source>the file holds no settings for %1 (exported without --settings, or its reading failed); nothing written</source>
        <translation>文件中没有 %1 的设置（导出时未使用 --settings，或读取失败）；未写入任何内容</translation>
    </message>
    <message>
        <source>reading the device failed (%1); nothing written</source>
        <translation>读取设备失败（%1）；未写入任何内容</translation>
    </message>
    <message>
        <source>the file&apos;s %1 block does not fit this device; nothing written</source>
        <translation>文件中的 %1 块不适合此设备；未写入任何内容</translation>
    </message>
    <message>
        <source>the file&apos;s %1 block is refused by its page (%2); nothing written</source>
        <translation>文件中的 %1 块被其页面拒绝（%2）；未写入任何内容</translation>
    </message>
    <message>
        <source>working</source>
        <translation>正在工作</translation>
    </message>
    <message>
        <source>reading its settings</source>
        <translation>正在读取其设置</translation>
    </message>
    <message>
        <source>writing its settings</source>
        <translation>正在写入其设置</translation>
    </message>
    <message>
        <source>restoring its factory settings</source>
        <translation>正在恢复其出厂设置</translation>
    </message>
    <message>
        <source>being queried</source>
        <translation>正在被查询</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>无法打开（%1）</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>larger than %1</source>
        <translation>大于 %1</translation>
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
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>是文件夹，不是文件</translation>
    </message>
    <message>
        <source>is not a regular file (a FIFO, device or socket); it is not read</source>
        <translation>不是普通文件（FIFO、设备或套接字）；不读取</translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation>无法写入（%1）</translation>
    </message>
    <message>
        <source>cannot be written (%1 in %2)</source>
        <translation>无法写入（%1，位于 %2）</translation>
    </message>
    <message>
        <source>is a symbolic link to nothing; it is left alone</source>
        <translation>是指向不存在目标的符号链接；保持不动</translation>
    </message>
    <message>
        <source>is a folder; give a file name</source>
        <translation>是文件夹；请给出文件名</translation>
    </message>
    <message>
        <source>is not a regular file (a FIFO, device or socket); it is left alone</source>
        <translation>不是普通文件（FIFO、设备或套接字）；保持不动</translation>
    </message>
    <message>
        <source>is not a regular file (a device); it is left alone</source>
        <translation>不是普通文件（设备）；保持不动</translation>
    </message>
    <message>
        <source>cannot be written (disk full?)</source>
        <translation>无法写入（磁盘已满？）</translation>
    </message>
    <message>
        <source>reading its settings failed (%1)</source>
        <translation>读取其设置失败（%1）</translation>
    </message>
    <message>
        <source>no setting %1: left out</source>
        <translation>没有设置 %1：不设置</translation>
    </message>
    <message>
        <source>no address left for it in %1 (mask %2) after %3; none is reused</source>
        <translation>%1（掩码 %2）中 %3 之后已没有可用地址；不重复使用任何地址</translation>
    </message>
    <message>
        <source>its pages&apos; rules give it universes %1 instead of %2 (ports of one mode share Net and Sub-Net; start it on a new Sub-Net)</source>
        <translation>按其页面的规则，它得到的 universe 是 %1，而不是 %2（同一模式的端口共用 Net 和 Sub-Net；请从新的 Sub-Net 开始）</translation>
    </message>
    <message>
        <source>no IP address setting: the address is left as it is</source>
        <translation>没有 IP 地址设置：地址保持不变</translation>
    </message>
    <message>
        <source>no gateway setting: the gateway is left out</source>
        <translation>没有网关设置：不设置网关</translation>
    </message>
    <message>
        <source>no universe settings: universes left as they are</source>
        <translation>没有 universe 设置：universe 保持不变</translation>
    </message>
    <message>
        <source>no device name setting: the name is left as it is</source>
        <translation>没有设备名称设置：名称保持不变</translation>
    </message>
    <message>
        <source>its name cannot be set on this device: left as it is</source>
        <translation>此设备的名称不能设置：保持不变</translation>
    </message>
    <message>
        <source>same address</source>
        <translation>地址相同</translation>
    </message>
    <message>
        <source>shared universe</source>
        <translation>共用 universe</translation>
    </message>
    <message>
        <source>outside subnet</source>
        <translation>不在子网内</translation>
    </message>
    <message>
        <source>gateway outside subnet</source>
        <translation>网关不在子网内</translation>
    </message>
    <message>
        <source>unclosed { at character %1</source>
        <translation>第 %1 个字符处的 { 没有闭合</translation>
    </message>
    <message>
        <source>unknown placeholder {%1} (known: {n}, {n:02}, {type}, {old})</source>
        <translation>未知的占位符 {%1}（可用：{n}、{n:02}、{type}、{old}）</translation>
    </message>
    <message>
        <source>a lone } at character %1 (write }} for the brace)</source>
        <translation>第 %1 个字符处有单独的 }（花括号本身请写作 }}）</translation>
    </message>
    <message>
        <source>not an IPv4 address: %1</source>
        <translation>不是 IPv4 地址：%1</translation>
    </message>
    <message>
        <source>expected 1 to %1 (as the device list numbers them), got %2</source>
        <translation>应为 1 到 %1（按设备列表的编号），实际为 %2</translation>
    </message>
    <message>
        <source>%1 is not a subnet mask</source>
        <translation>%1 不是子网掩码</translation>
    </message>
    <message>
        <source>%1 is not a host address of its subnet</source>
        <translation>%1 不是其子网中的主机地址</translation>
    </message>
    <message>
        <source>%1 is not a host address of its subnet (mask %2)</source>
        <translation>%1 不是其子网中的主机地址（掩码 %2）</translation>
    </message>
    <message>
        <source>gateway %1 is outside the subnet of %2 (mask %3)</source>
        <translation>网关 %1 不在 %2 的子网内（掩码 %3）</translation>
    </message>
    <message>
        <source>%1 is also the address of %2</source>
        <translation>%1 也是 %2 的地址</translation>
    </message>
    <message>
        <source>universe %1 also output by %2</source>
        <translation>universe %1 也由 %2 输出</translation>
    </message>
    <message>
        <source>universes %1 also output by %2</source>
        <translation>universe %1 也由 %2 输出</translation>
    </message>
    <message>
        <source>not written: %1 (%2)</source>
        <translation>未写入：%1（%2）</translation>
    </message>
    <message>
        <source>nothing to change; nothing sent</source>
        <translation>无需更改；未发送任何内容</translation>
    </message>
    <message>
        <source>the pages build the blocks the device holds; nothing sent</source>
        <translation>页面生成的数据块与设备中的相同；未发送任何内容</translation>
    </message>
    <message>
        <source>cancelled before it was written</source>
        <translation>写入前已取消</translation>
    </message>
    <message>
        <source>%1 bytes, a device record has 88</source>
        <translation>%1 字节，设备记录应为 88 字节</translation>
    </message>
    <message>
        <source>%1 bytes, the block has %2</source>
        <translation>%1 字节，该数据块应为 %2 字节</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>超过 %1</translation>
    </message>
    <message>
        <source>%1 is not the version this program reads (%2)</source>
        <translation>%1 不是本程序读取的版本（%2）</translation>
    </message>
    <message>
        <source>MAC %1 is named twice (devices[%2] too)</source>
        <translation>MAC %1 出现了两次（devices[%2] 也是）</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>缺少</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>不是文本</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>太长</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>不是对象</translation>
    </message>
    <message>
        <source>not hex</source>
        <translation>不是十六进制</translation>
    </message>
    <message>
        <source>does not match the record</source>
        <translation>与记录不符</translation>
    </message>
    <message>
        <source>not an IPv4 address</source>
        <translation>不是 IPv4 地址</translation>
    </message>
    <message>
        <source>not true or false</source>
        <translation>不是 true 或 false</translation>
    </message>
    <message>
        <source>not an object of texts</source>
        <translation>不是由文本组成的对象</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>不是列表</translation>
    </message>
    <message>
        <source>this device type has no such block</source>
        <translation>此设备类型没有这个数据块</translation>
    </message>
    <message>
        <source>not a site file (a JSON object)</source>
        <translation>不是站点文件（JSON 对象）</translation>
    </message>
    <message>
        <source>missing or not a whole number</source>
        <translation>缺少或不是整数</translation>
    </message>
    <message>
        <source>missing or not a list</source>
        <translation>缺少或不是列表</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>不是 JSON</translation>
    </message>
</context>
<context>
    <name>tavrik::AboutDialog</name>
    <message>
        <source>About Tavrik</source>
        <translation>关于 Tavrik</translation>
    </message>
</context>
<context>
    <name>tavrik::CBasicSettingDlg</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>DMX Hold Time:</source>
        <translation>DMX 保持时间：</translation>
    </message>
    <message>
        <source>Display Hold Time:</source>
        <translation>显示保持时间：</translation>
    </message>
    <message>
        <source>IP Type:</source>
        <translation>IP 类型：</translation>
    </message>
    <message>
        <source>RDM Enable:</source>
        <translation>RDM 启用：</translation>
    </message>
    <message>
        <source>Local IP:</source>
        <translation>本地IP地址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
</context>
<context>
    <name>tavrik::CBrisaNodeBSettingDlg</name>
    <message>
        <source>DMX Address :</source>
        <translation>DMX 地址：</translation>
    </message>
    <message>
        <source>DMX CH Mode:</source>
        <translation>DMX 通道模式：</translation>
    </message>
</context>
<context>
    <name>tavrik::CConfigurationListCtrl</name>
    <message>
        <source>&amp;Query</source>
        <translation>查询(&amp;Q)</translation>
    </message>
    <message>
        <source>Ask the device for its record again</source>
        <translation>重新向设备读取其记录</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>Copy the selected rows as tab-separated text</source>
        <translation>将选中的行复制为制表符分隔的文本</translation>
    </message>
    <message>
        <source>Query: %1 answered; its row is up to date.
</source>
        <translation>查询：%1 已应答，该行已更新。
</translation>
    </message>
    <message>
        <source>Query: %1 did not answer; its row is unchanged.
</source>
        <translation>查询：%1 未应答，该行未改变。
</translation>
    </message>
    <message>
        <source>Query: %1
</source>
        <translation>查询：%1
</translation>
    </message>
    <message>
        <source>%1 Its row is not read again.
</source>
        <translation>%1 该行不会重新读取。
</translation>
    </message>
</context>
<context>
    <name>tavrik::CCustomerFirmwareUpgrade</name>
    <message>
        <source>Customer firmware upgrade</source>
        <translation>客户固件升级</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Can not create Search Socket!</source>
        <translation>无法创建搜索套接字！</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>File (*.*) All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Please select the upgrade file!</source>
        <translation>请选择升级文件！</translation>
    </message>
    <message>
        <source>No network interface to send from: nothing can be sent!</source>
        <translation>没有可用于发送的网络接口：无法发送！</translation>
    </message>
    <message>
        <source>The setting Firmware/PacketsPerSecond is not a whole number of packets a second from 0 to %1: nothing sent!</source>
        <translation>设置 Firmware/PacketsPerSecond 不是 0 到 %1 之间的每秒整数包数：未发送任何内容！</translation>
    </message>
    <message numerus="yes">
        <source>%n whole cycle(s) through the file sent</source>
        <translation>
            <numerusform>已完整发送文件 %n 遍</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrik::CDlgEmKlingNetSetPage</name>
    <message>
        <source>Pixel width:</source>
        <translation>像素宽度：</translation>
    </message>
    <message>
        <source>Pixel height:</source>
        <translation>像素高度：</translation>
    </message>
    <message>
        <source>Pixel colors:</source>
        <translation>像素颜色：</translation>
    </message>
</context>
<context>
    <name>tavrik::CGannetPortSettingDlg</name>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>RDM Enable</source>
        <translation>RDM 启用</translation>
    </message>
    <message>
        <source>Merge:</source>
        <translation>合并：</translation>
    </message>
    <message>
        <source>Frame Rate
(10-40):</source>
        <translation>帧率
(10-40)：</translation>
    </message>
    <message>
        <source>Unicast:</source>
        <translation>单播：</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>sACN:</source>
        <translation>sACN：</translation>
    </message>
    <message>
        <source>Art-Net Port-Address</source>
        <translation>Art-Net 端口地址</translation>
    </message>
</context>
<context>
    <name>tavrik::CGenBasicSettingDlg</name>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Local IP:</source>
        <translation>本地IP地址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
</context>
<context>
    <name>tavrik::CIpSearchDlg</name>
    <message>
        <source>IP Search</source>
        <translation>IP 搜索</translation>
    </message>
    <message>
        <source>Search address</source>
        <translation>搜索地址</translation>
    </message>
    <message>
        <source>Search at this address instead of the broadcast address
(a device, or a subnet&apos;s broadcast address, behind a router):</source>
        <translation>在此地址而非广播地址上搜索
（路由器后的某台设备，或某个子网的广播地址）：</translation>
    </message>
    <message>
        <source>Type a whole address: four numbers from 0 to 255 separated by dots.</source>
        <translation>请输入完整地址：用点分隔的四个 0 到 255 之间的数字。</translation>
    </message>
    <message>
        <source>0.0.0.0 is no device&apos;s address.</source>
        <translation>0.0.0.0 不是设备地址。</translation>
    </message>
</context>
<context>
    <name>tavrik::CLyraBasicSettingDlg</name>
    <message>
        <source>Net(0-127):</source>
        <translation>Net(0-127)：</translation>
    </message>
    <message>
        <source>Sub-Uni (0-255):</source>
        <translation>Sub-Uni (0-255)：</translation>
    </message>
    <message>
        <source>Number of ports:</source>
        <translation>端口数量：</translation>
    </message>
    <message>
        <source>Unis Per Port:</source>
        <translation>每端口 Universe 数：</translation>
    </message>
</context>
<context>
    <name>tavrik::CMainFrame</name>
    <message>
        <source>The list is full at %1 devices: devices that answered after that are not listed.
</source>
        <translation>列表已满（%1 台设备）：此后应答的设备未列出。
</translation>
    </message>
    <message>
        <source> The list is kept as it was.
</source>
        <translation> 列表保持不变。
</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Broadcast Search</source>
        <translation>广播搜索(&amp;B)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>&amp;IP Search ...</source>
        <translation>IP 搜索(&amp;I)...</translation>
    </message>
    <message>
        <source>IP Search</source>
        <translation>IP 搜索</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>配置(&amp;C)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>&amp;Web Config</source>
        <translation>网页配置(&amp;W)</translation>
    </message>
    <message>
        <source>Web Config</source>
        <translation>网页配置</translation>
    </message>
    <message>
        <source>Customer Firmware &amp;Upgrade ...</source>
        <translation>客户固件升级(&amp;U)...</translation>
    </message>
    <message>
        <source>C&amp;lear All Devices ...</source>
        <translation>清除所有设备(&amp;L)...</translation>
    </message>
    <message>
        <source>Clear All Devices</source>
        <translation>清除所有设备</translation>
    </message>
    <message>
        <source>&amp;Filter the List</source>
        <translation>筛选列表(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>配置(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Filter: type, model, MAC, IP address, name or description (Ctrl+F)</source>
        <translation>筛选：类型、型号、MAC、IP 地址、名称或描述 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>&amp;COM Mapping List</source>
        <translation>COM 映射列表(&amp;C)</translation>
    </message>
    <message>
        <source>COM Mapping List</source>
        <translation>COM 映射列表</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>&amp;Import ...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>&amp;Restore settings…</source>
        <translation>恢复设置(&amp;R)…</translation>
    </message>
    <message>
        <source>A&amp;ddress Devices…</source>
        <translation>设备编址(&amp;D)…</translation>
    </message>
    <message>
        <source>Address the selected devices (or all shown) by rules, previewed first</source>
        <translation>按规则为选中的设备（或所有显示的设备）分配地址，先预览</translation>
    </message>
    <message>
        <source>Import: searching for devices, %1 s left…</source>
        <translation>导入：正在搜索设备，剩余 %1 秒…</translation>
    </message>
    <message>
        <source>&amp;Refresh every</source>
        <translation>刷新间隔(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Search again in the background and mark devices that stop answering</source>
        <translation>在后台重新搜索，并标记停止应答的设备</translation>
    </message>
    <message>
        <source>Import: %1 Nothing was compared.
</source>
        <translation>导入：%1 未进行任何比较。
</translation>
    </message>
    <message>
        <source>Refresh: %1</source>
        <translation>刷新：%1</translation>
    </message>
    <message>
        <source>Import: searching for devices…</source>
        <translation>导入：正在搜索设备…</translation>
    </message>
    <message>
        <source>The device list is empty already.
</source>
        <translation>设备列表已经为空。
</translation>
    </message>
    <message>
        <source>Remove all %1 devices from the list? A search finds them again.</source>
        <translation>从列表中移除全部 %1 台设备？再次搜索可重新找到它们。</translation>
    </message>
    <message>
        <source>The device list is cleared.
</source>
        <translation>设备列表已清除。
</translation>
    </message>
    <message numerus="yes">
        <source>%n Device(s) is Finded.
</source>
        <translation>
            <numerusform>找到 %n 台设备。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IP Search at %1: %n device(s) answered, %3 of them new in the list.
</source>
        <translation>
            <numerusform>在 %1 进行 IP 搜索：%n 台设备应答，其中 %3 台是列表中新增的。
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrik::CNetworkSettingDlg</name>
    <message>
        <source>Local IP Address:</source>
        <translation>本地IP地址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>默认网关：</translation>
    </message>
    <message>
        <source>Preferred DNS:</source>
        <translation>首选 DNS：</translation>
    </message>
    <message>
        <source>Alternate DNS:</source>
        <translation>备用 DNS：</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>IP Address Type:</source>
        <translation>IP 地址类型：</translation>
    </message>
</context>
<context>
    <name>tavrik::CNodeOptionsDlg</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Parameter settings</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Module Name:</source>
        <translation>模块名称：</translation>
    </message>
    <message>
        <source>NodeA MAC：</source>
        <translation>NodeA MAC：</translation>
    </message>
    <message>
        <source>NodeB MAC：</source>
        <translation>NodeB MAC：</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号：</translation>
    </message>
</context>
<context>
    <name>tavrik::COpModeSettingDlg</name>
    <message>
        <source>Serial Server Mode:</source>
        <translation>串口服务器模式：</translation>
    </message>
    <message>
        <source>TCP Local Port:</source>
        <translation>TCP 本地端口：</translation>
    </message>
    <message>
        <source>UDP Listen Port:</source>
        <translation>UDP 监听端口：</translation>
    </message>
    <message>
        <source>TCP Keep-Alive Time:</source>
        <translation>TCP 保活时间：</translation>
    </message>
    <message>
        <source>(0-99 min)</source>
        <translation>(0-99 min)</translation>
    </message>
    <message>
        <source>Target IP Address %1:</source>
        <translation>目标 IP 地址%1：</translation>
    </message>
</context>
<context>
    <name>tavrik::COptionsDialogShell</name>
    <message>
        <source>Read again</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>%1 %2 (%3 of %4)…</source>
        <translation>%1 %2（%3/%4）…</translation>
    </message>
    <message>
        <source>Restoring the factory settings…</source>
        <translation>正在恢复出厂设置…</translation>
    </message>
    <message>
        <source>Stopping after the exchange under way…</source>
        <translation>当前通信结束后停止…</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>正在读取</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>正在写入</translation>
    </message>
</context>
<context>
    <name>tavrik::COptionsDlg</name>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Parameter settings</source>
        <translation>参数设置</translation>
    </message>
</context>
<context>
    <name>tavrik::CPortSettingDlg</name>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Net(0-127):</source>
        <translation>Net(0-127)：</translation>
    </message>
    <message>
        <source>Sub-Uni (0-255):</source>
        <translation>Sub-Uni (0-255)：</translation>
    </message>
    <message>
        <source>Universe (0-255):</source>
        <translation>Universe (0-255)：</translation>
    </message>
    <message>
        <source>Merge:</source>
        <translation>合并：</translation>
    </message>
    <message>
        <source>Frame Rate
(10-40):</source>
        <translation>帧率
(10-40)：</translation>
    </message>
    <message>
        <source>Unicast:</source>
        <translation>单播：</translation>
    </message>
</context>
<context>
    <name>tavrik::CPreviewEdit</name>
    <message>
        <source>--Information--</source>
        <translation>--信息--</translation>
    </message>
</context>
<context>
    <name>tavrik::CPreviewPane</name>
    <message>
        <source>Info:  </source>
        <translation>信息：  </translation>
    </message>
    <message>
        <source>Operation result information</source>
        <translation>操作结果信息</translation>
    </message>
</context>
<context>
    <name>tavrik::CRT5350OptionsDlg</name>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Parameter settings</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
</context>
<context>
    <name>tavrik::CSearchDlg</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Searching for devices</source>
        <translation>正在搜索设备</translation>
    </message>
    <message>
        <source>The list is full at %1 devices; devices that answered after that are not listed.</source>
        <translation>列表已满（%1 台设备）；此后应答的设备未列出。</translation>
    </message>
    <message numerus="yes">
        <source>%n  second  left</source>
        <translation>
            <numerusform>剩余 %n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrik::CSecretEdit</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>tavrik::CSerialSettingDlg</name>
    <message>
        <source>Serial Port Parameters</source>
        <translation>串口参数</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>奇偶校验：</translation>
    </message>
</context>
<context>
    <name>tavrik::CServerInfoPanel</name>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Module Name:</source>
        <translation>模块名称：</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Lan MAC：</source>
        <translation>LAN MAC：</translation>
    </message>
    <message>
        <source>Wlan MAC：</source>
        <translation>WLAN MAC：</translation>
    </message>
</context>
<context>
    <name>tavrik::CWirelessSettingDlg</name>
    <message>
        <source>Wireless Mode:</source>
        <translation>无线模式：</translation>
    </message>
    <message>
        <source>Network Name (SSID):</source>
        <translation>网络名称（SSID）：</translation>
    </message>
    <message>
        <source>Wireless Security:</source>
        <translation>无线加密模式：</translation>
    </message>
    <message>
        <source>WEP Encryption:</source>
        <translation>WEP加密：</translation>
    </message>
    <message>
        <source>Default WEP Key:</source>
        <translation>默认WEP密钥：</translation>
    </message>
    <message>
        <source>Key Format:</source>
        <translation>密钥类型：</translation>
    </message>
    <message>
        <source>WEP Key %1</source>
        <translation>WEP 密钥 %1</translation>
    </message>
    <message>
        <source>WEP Key %1:</source>
        <translation>WEP 密钥 %1：</translation>
    </message>
    <message>
        <source>Cipher:</source>
        <translation>密码类型：</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>密码串：</translation>
    </message>
</context>
<context>
    <name>tavrik::Columns</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>Uni_count</source>
        <translation>Universe 数量</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>最后应答</translation>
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
        <translation>搜索</translation>
    </message>
    <message>
        <source>IP Search</source>
        <translation>IP 搜索</translation>
    </message>
    <message>
        <source>Clear All Devices</source>
        <translation>清除所有设备</translation>
    </message>
    <message>
        <source>Import Devie infomation</source>
        <translation>导入设备信息</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export Devie infomation</source>
        <translation>导出设备信息</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Web Config</source>
        <translation>网页配置</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
</context>
<context>
    <name>tavrik::DeviceTableModel</name>
    <message>
        <source>Querying…</source>
        <translation>正在查询…</translation>
    </message>
    <message>
        <source>offline, %1</source>
        <translation>离线，%1</translation>
    </message>
    <message>
        <source>The first universe counted from 1, then as Net-Sub-Universe</source>
        <translation>第一个 Universe，从 1 开始计数，然后以 Net-Sub-Universe 表示</translation>
    </message>
    <message>
        <source>not reachable from this computer by its address</source>
        <translation>从本机无法通过其地址访问</translation>
    </message>
    <message>
        <source>another device</source>
        <translation>另一台设备</translation>
    </message>
    <message>
        <source>Same IP address as %1</source>
        <translation>与 %1 的 IP 地址相同</translation>
    </message>
    <message>
        <source>Universes overlap with %1</source>
        <translation>与 %1 的 Universe 重叠</translation>
    </message>
</context>
<context>
    <name>tavrik::DeviceTexts</name>
    <message>
        <source>now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 台设备</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 台设备</translation>
    </message>
    <message>
        <source>
Its %1 outputs: %2 to %3.</source>
        <translation>
其 %1 个输出：%2 至 %3。</translation>
    </message>
    <message>
        <source>This program has no configuration dialog for %1 devices.</source>
        <translation>本程序没有 %1 设备的配置对话框。</translation>
    </message>
</context>
<context>
    <name>tavrik::Messages</name>
    <message>
        <source>Initialisation of the Windows communication ports failed.</source>
        <translation>Windows 通信端口初始化失败。</translation>
    </message>
    <message>
        <source>Can not create Search Socket!</source>
        <translation>无法创建搜索套接字！</translation>
    </message>
    <message>
        <source>A broadcast storm may be under way; disconnect the wired network and try again!!!</source>
        <translation>可能产生广播风暴，请断开有线网络再试！！！</translation>
    </message>
</context>
<context>
    <name>tavrik::Startup</name>
    <message>
        <source>The COM registry sample cannot be read: %1</source>
        <translation>无法读取 COM 注册表样本：%1</translation>
    </message>
    <message>
        <source>The demonstration fleet cannot start: %1</source>
        <translation>演示设备群无法启动：%1</translation>
    </message>
</context>
<context>
    <name>tavrik::comports::CComMappingListCtrl</name>
    <message>
        <source>COM Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Port Index</source>
        <translation>端口索引</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Open as Terminal...</source>
        <translation>作为终端打开...</translation>
    </message>
    <message>
        <source>Close Terminal</source>
        <translation>关闭终端</translation>
    </message>
    <message>
        <source>TCP port of the device server of COM%1 (TCP server mode):</source>
        <translation>COM%1 对应的设备服务器的 TCP 端口（TCP 服务器模式）：</translation>
    </message>
    <message>
        <source>COM%1 cannot be opened as a terminal: %2</source>
        <translation>COM%1 无法作为终端打开：%2</translation>
    </message>
    <message>
        <source>COM%1 is open as %2, bridged to %3:%4.
</source>
        <translation>COM%1 已作为 %2 打开，桥接到 %3:%4。
</translation>
    </message>
</context>
<context>
    <name>tavrik::comports::ComMappingForm</name>
    <message>
        <source>Device IP</source>
        <translation>设备IP</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Port Index</source>
        <translation>端口索引</translation>
    </message>
    <message>
        <source>Invalid port ID</source>
        <translation>无效的端口ID</translation>
    </message>
</context>
<context>
    <name>tavrik::site::CAddressDevicesDlg</name>
    <message>
        <source>nothing to change</source>
        <translation>无需更改</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>conflict: %1</source>
        <translation>冲突：%1</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Address Devices</source>
        <translation>批量设置地址</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置项</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Check / outcome</source>
        <translation>检查 / 结果</translation>
    </message>
    <message>
        <source>Write &amp;anyway: I accept the conflicts</source>
        <translation>仍然写入(&amp;A)：我接受这些冲突</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>写入(&amp;W)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Rules for %1, in the list&apos;s order:</source>
        <translation>%1的规则，按列表顺序：</translation>
    </message>
    <message>
        <source>being read for Address Devices</source>
        <translation>正在为“地址分配”读取</translation>
    </message>
    <message>
        <source>cancelled before it was read</source>
        <translation>读取前已取消</translation>
    </message>
    <message>
        <source>Reading %1 of %2: %3</source>
        <translation>正在读取第 %1 台，共 %2 台：%3</translation>
    </message>
    <message>
        <source>Check at least one rule.</source>
        <translation>请至少勾选一条规则。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>being written by Address Devices</source>
        <translation>正在由“地址分配”写入</translation>
    </message>
    <message>
        <source>Writing %1 of %2: %3</source>
        <translation>正在写入第 %1 台，共 %2 台：%3</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>; cancelled before the rest</source>
        <translation>；其余设备前已取消</translation>
    </message>
    <message>
        <source>. The outcome of each device is in the last column.</source>
        <translation>。每台设备的结果见最后一列。</translation>
    </message>
    <message>
        <source>Address Devices: %1: %2: %3
</source>
        <translation>批量设置地址：%1：%2：%3
</translation>
    </message>
    <message numerus="yes">
        <source>%n selected device(s)</source>
        <translation>
            <numerusform>选中的 %n 台设备</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>all %n device(s) shown</source>
        <translation>
            <numerusform>显示的全部 %n 台设备</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict(s)</source>
        <translation>
            <numerusform>%n 处冲突</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reading %n device(s)…</source>
        <translation>
            <numerusform>正在读取 %n 台设备…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n device(s) change</source>
        <translation>
            <numerusform>%n 台设备中 %1 台有更改</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n conflict(s): Write is held</source>
        <translation>
            <numerusform>；%n 处冲突：暂不写入</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) failed, the others done</source>
        <translation>
            <numerusform>%n 台设备失败，其余已完成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Address Devices: %n device(s): </source>
        <translation>
            <numerusform>批量设置地址：%n 台设备：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrik::site::CAddressRulesForm</name>
    <message>
        <source>&amp;IP addresses from</source>
        <translation>IP 地址起始(&amp;I)</translation>
    </message>
    <message>
        <source>The first device&apos;s address; the next ones follow</source>
        <translation>第一台设备的地址；后续设备依次递增</translation>
    </message>
    <message>
        <source>The subnet mask every device takes</source>
        <translation>每台设备使用的子网掩码</translation>
    </message>
    <message>
        <source>&amp;Gateway</source>
        <translation>网关(&amp;G)</translation>
    </message>
    <message>
        <source>Left as each device holds it unless checked</source>
        <translation>不勾选时保留每台设备原有的网关</translation>
    </message>
    <message>
        <source>&amp;Universes from</source>
        <translation>Universe 起始(&amp;U)</translation>
    </message>
    <message>
        <source>As the device list numbers them; each device takes as many in a row as it has outputs</source>
        <translation>按设备列表的编号；每台设备按其输出数连续占用</translation>
    </message>
    <message>
        <source>&amp;Names as</source>
        <translation>名称格式(&amp;N)</translation>
    </message>
    <message>
        <source>{n} position from 1, {n:02} padded, {type} the model, {old} the name it holds</source>
        <translation>{n} 从 1 起的序号，{n:02} 补零，{type} 型号，{old} 原名称</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>掩码</translation>
    </message>
    <message>
        <source>First address</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>名称格式</translation>
    </message>
    <message>
        <source>First universe</source>
        <translation>起始 Universe</translation>
    </message>
</context>
<context>
    <name>tavrik::site::CSiteCompareDlg</name>
    <message>
        <source>Import Devie infomation</source>
        <translation>导入设备信息</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>文件中</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message numerus="yes">
        <source>The %n device(s) that answered match %2.</source>
        <translation>
            <numerusform>应答的 %n 台设备与 %2 一致。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 against the %n device(s) that answered: %3 missing, %4 new, %5 changed.</source>
        <translation>
            <numerusform>%1 与应答的 %n 台设备相比：缺少 %3 台，新增 %4 台，更改 %5 台。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrik::site::CSiteExportDlg</name>
    <message>
        <source>Export Devie infomation</source>
        <translation>导出设备信息</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation>正在读取...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stopping after the device being read ...</source>
        <translation>读完当前设备后停止...</translation>
    </message>
    <message>
        <source>Reading %1 of %2: %3</source>
        <translation>正在读取第 %1 台，共 %2 台：%3</translation>
    </message>
</context>
<context>
    <name>tavrik::site::CSiteRestoreDlg</name>
    <message>
        <source>The device holds the file&apos;s settings already; nothing to write.</source>
        <translation>设备已与文件中的设置一致；无需写入。</translation>
    </message>
    <message>
        <source>Blocks that change: </source>
        <translation>将更改的数据块：</translation>
    </message>
    <message>
        <source>Set by the pages, not as in the file: </source>
        <translation>由设置页决定、与文件不同：</translation>
    </message>
    <message>
        <source>Not in the file, left as they are: </source>
        <translation>文件中没有、保持不变：</translation>
    </message>
    <message>
        <source>%1 (bytes %2)</source>
        <translation>%1（字节 %2）</translation>
    </message>
    <message>
        <source>Restore settings</source>
        <translation>恢复设置</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置项</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Writing failed: </source>
        <translation>写入失败：</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>未写入任何内容</translation>
    </message>
    <message>
        <source>written: </source>
        <translation>已写入：</translation>
    </message>
</context>
<context>
    <name>tavrik::site::SiteFileTexts</name>
    <message>
        <source>Site files (*.json);;All files (*)</source>
        <translation>站点文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export Devie infomation</source>
        <translation>导出设备信息</translation>
    </message>
    <message>
        <source>Read every device&apos;s settings too? Each device is read as its dialog reads it.</source>
        <translation>同时读取每台设备的设置吗？每台设备按其设置对话框的方式读取。</translation>
    </message>
    <message>
        <source>Include Wi-Fi keys and passphrases</source>
        <translation>包含 Wi-Fi 密钥和密码</translation>
    </message>
    <message>
        <source>
Nothing was done.</source>
        <translation>
未做任何操作。</translation>
    </message>
    <message>
        <source>The file holds neither this device nor one of its family; nothing written.</source>
        <translation>文件中既没有此设备，也没有同系列的设备；未写入任何内容。</translation>
    </message>
    <message>
        <source>Restore settings</source>
        <translation>恢复设置</translation>
    </message>
    <message>
        <source>Copy the settings of:</source>
        <translation>复制以下设备的设置：</translation>
    </message>
    <message>
        <source>The device list is empty: search first.</source>
        <translation>设备列表为空：请先搜索。</translation>
    </message>
    <message>
        <source>Export cancelled; nothing written to %1
</source>
        <translation>导出已取消；未写入 %1
</translation>
    </message>
    <message>
        <source>Import Devie infomation</source>
        <translation>导入设备信息</translation>
    </message>
    <message>
        <source>Keep this device&apos;s name and IP addresses?</source>
        <translation>保留此设备的名称和 IP 地址吗？</translation>
    </message>
    <message>
        <source>%1 %2 from %3</source>
        <translation>%1 %2，来源 %3</translation>
    </message>
    <message>
        <source>Clone onto</source>
        <translation>克隆到</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) exported to %2</source>
        <translation>
            <numerusform>%n 台设备已导出到 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) could not be read whole. Write %2 with what was read?</source>
        <translation>
            <numerusform>%n 台设备未能完整读取。仍用已读取的内容写入 %2 吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export not written: %n device(s) could not be read whole; %2 is left as it was
</source>
        <translation>
            <numerusform>未导出：%n 台设备未能完整读取；%2 保持原样
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import: %1 compared with the %n device(s) that answered a fresh search.
</source>
        <translation>
            <numerusform>导入：%1 已与重新搜索时应答的 %n 台设备比较。
</numerusform>
        </translation>
    </message>
</context>
</TS>
