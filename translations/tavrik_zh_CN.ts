<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</context>
</TS>
